#include "bench/ProcessFigures.hpp"

#include "testsupport/Files.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

namespace
{
// /proc/stat's machine line: the fields up to steal time.
constexpr int CountedMachineFields = 8;

// Mesa's software renderer names its drawing threads so.
const char* const RendererThreadPrefix = "llvmpipe";

// The processor time in a stat file, in seconds; 0 if its process or thread has gone.
double StatSeconds(const std::filesystem::path& statFile)
{
    return std::chrono::duration<double>(ProcessorTime(statFile).value_or(std::chrono::milliseconds(0))).count();
}
}

double ProcessFigures::CpuTime::Others() const
{
    // Each thread's time is rounded to clock ticks on its own, which can leave the rest a tick below zero.
    return std::max(0.0, total - main - renderer);
}

ProcessFigures::CpuTime ProcessFigures::CpuTime::Since(const CpuTime& earlier) const
{
    return {total - earlier.total, main - earlier.main, renderer - earlier.renderer};
}

ProcessFigures::CpuTime ProcessFigures::ReadCpuTime(pid_t process)
{
    const std::filesystem::path directory = "/proc/" + std::to_string(process);
    CpuTime time;
    time.total = StatSeconds(directory / "stat");
    std::error_code noThreads;
    for (const auto& thread : std::filesystem::directory_iterator(directory / "task", noThreads))
    {
        const double seconds = StatSeconds(thread.path() / "stat");
        if (thread.path().filename() == std::to_string(process))
            time.main = seconds;
        else if (ReadFile(thread.path() / "comm").rfind(RendererThreadPrefix, 0) == 0)
            time.renderer += seconds;
    }
    return time;
}

ProcessFigures::MachineTime ProcessFigures::ReadMachineTime()
{
    // The first line adds up every core: user nice system idle iowait irq softirq steal, then the
    // guests' time, which user and nice already hold.
    std::istringstream fields(ReadFile("/proc/stat"));
    std::string label;
    fields >> label;
    MachineTime time;
    long long ticks = 0;
    for (int index = 0; index < CountedMachineFields && fields >> ticks; ++index)
    {
        time.total += ticks;
        const bool idle = index == 3 || index == 4;
        if (!idle)
            time.busy += ticks;
    }
    return time;
}
