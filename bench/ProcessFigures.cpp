#include "bench/ProcessFigures.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Fields of /proc/<pid>/stat counted from the one after the command name: state is 0.
constexpr int UserTimeField = 11;
constexpr int SystemTimeField = 12;

// /proc/stat's machine line: the fields up to steal time.
constexpr int CountedMachineFields = 8;

// Mesa's software renderer names its drawing threads so.
const char* const RendererThreadPrefix = "llvmpipe";

std::string ReadFirstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// A memory figure of /proc/<pid>/status, in KiB; 0 if the process has gone.
long StatusKiB(pid_t process, const std::string& label)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(label, 0) == 0)
            return std::stol(line.substr(line.find_first_of("0123456789")));
    return 0;
}

// User and system time of a process or thread from its stat line, in seconds. The command name
// in parentheses may itself hold spaces, so fields are counted after its closing parenthesis.
double StatSeconds(const std::filesystem::path& statFile)
{
    const std::string line = ReadFirstLine(statFile);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    long long ticks = 0;
    for (int index = 0; index <= SystemTimeField && fields >> field; ++index)
        if (index == UserTimeField || index == SystemTimeField)
            ticks += std::stoll(field);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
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
        else if (ReadFirstLine(thread.path() / "comm").rfind(RendererThreadPrefix, 0) == 0)
            time.renderer += seconds;
    }
    return time;
}

long ProcessFigures::ReadPeakResidentKiB(pid_t process)
{
    return StatusKiB(process, "VmHWM:");
}

long ProcessFigures::ReadResidentKiB(pid_t process)
{
    return StatusKiB(process, "VmRSS:");
}

ProcessFigures::MachineTime ProcessFigures::ReadMachineTime()
{
    // The first line adds up every core: user nice system idle iowait irq softirq steal, then the
    // guests' time, which user and nice already hold.
    std::istringstream fields(ReadFirstLine("/proc/stat"));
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
