#include "testsupport/process/ProcessResources.hpp"

#include "testsupport/Files.hpp"

#include <ios>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Fields of a stat file, counted from 1: the first after the program's name (the state, which the parent's process
// id follows), and the processor time in user mode, which the time in system mode follows.
constexpr int FirstFieldAfterName = 3;
constexpr int UserTimeField = 14;

// A file of a process's folder in /proc, empty once the process has gone. A process that ends between the file's
// opening and its reading fails the read ("No such process"), which the stream throws for: any process of the
// machine may end so while every process's file is read.
std::string ReadProcessFile(const std::filesystem::path& file)
{
    try
    {
        return ReadFile(file);
    }
    catch (const std::ios_base::failure&)
    {
        return {};
    }
}

// The fields of a stat file from FirstFieldAfterName on, since the program's name may hold spaces; none if the
// process has gone.
std::optional<std::istringstream> FieldsAfterName(const std::filesystem::path& statFile)
{
    const std::string status = ReadProcessFile(statFile);
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    return std::istringstream(status.substr(nameEnd + 1));
}

// Every process now, under its parent's process id.
std::multimap<pid_t, pid_t> ChildrenOfEveryProcess()
{
    std::multimap<pid_t, pid_t> children;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::optional<std::istringstream> fields = FieldsAfterName(entry.path() / "stat");
        std::string state;
        pid_t parent = 0;
        if (fields && *fields >> state >> parent)
            children.emplace(parent, static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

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
    const std::string status = ReadProcessFile(root / "status");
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
    std::optional<std::istringstream> fields = FieldsAfterName(statFile);
    if (!fields)
        return std::nullopt;
    std::string skipped;
    for (int field = FirstFieldAfterName; field < UserTimeField; ++field)
        *fields >> skipped;
    long long userTicks = 0;
    long long systemTicks = 0;
    *fields >> userTicks >> systemTicks;
    return std::chrono::milliseconds((userTicks + systemTicks) * 1000 / sysconf(_SC_CLK_TCK));
}

std::chrono::milliseconds TreeProcessorTime(pid_t process)
{
    const std::multimap<pid_t, pid_t> children = ChildrenOfEveryProcess();
    std::chrono::milliseconds total{0};
    std::vector<pid_t> pending{process};
    while (!pending.empty())
    {
        const pid_t next = pending.back();
        pending.pop_back();
        // A process that has ended meanwhile costs nothing more.
        total += ProcessorTime(std::filesystem::path("/proc") / std::to_string(next) / "stat")
                     .value_or(std::chrono::milliseconds(0));
        const auto [first, last] = children.equal_range(next);
        for (auto child = first; child != last; ++child)
            pending.push_back(child->second);
    }
    return total;
}
