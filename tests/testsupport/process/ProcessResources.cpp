#include "testsupport/process/ProcessResources.hpp"

#include "testsupport/Files.hpp"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{
// Fields of a stat file, counted from 1: the first after the program's name, and the processor time in
// user mode, which the time in system mode follows.
constexpr int FirstFieldAfterName = 3;
constexpr int UserTimeField = 14;

std::size_t CountEntries(const std::filesystem::path& directory)
{
    const std::filesystem::directory_iterator entries(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// The value of a "Name:   1234 kB" line of a status file.
std::size_t StatusKilobytes(const std::string& status, const std::string& name)
{
    const std::optional<std::string> value = LineValue(status, name, ':');
    if (!value)
        throw std::runtime_error("no " + name + " in the process's status: it has ended");
    return std::stoul(*value);
}
}

ProcessResources ProcessResources::Of(pid_t process)
{
    const std::filesystem::path root = std::filesystem::path("/proc") / std::to_string(process);
    const std::string status = ReadFile(root / "status");
    ProcessResources resources;
    resources.residentKilobytes = StatusKilobytes(status, "VmRSS");
    resources.peakResidentKilobytes = StatusKilobytes(status, "VmHWM");
    resources.threads = CountEntries(root / "task");
    resources.fileDescriptors = CountEntries(root / "fd");
    const std::optional<std::chrono::milliseconds> time = ProcessorTime(root / "stat");
    if (!time)
        throw std::runtime_error("the process's processor time cannot be read: it has ended");
    resources.processorTime = *time;
    return resources;
}

std::optional<std::chrono::milliseconds> ProcessorTime(const std::filesystem::path& statFile)
{
    // The fields are counted after the program's name, which may hold spaces.
    const std::string status = ReadFile(statFile);
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(status.substr(nameEnd + 1));
    std::string skipped;
    for (int field = FirstFieldAfterName; field < UserTimeField; ++field)
        fields >> skipped;
    long long userTicks = 0;
    long long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return std::chrono::milliseconds((userTicks + systemTicks) * 1000 / sysconf(_SC_CLK_TCK));
}
