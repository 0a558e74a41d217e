#include "testsupport/process/ProcessResources.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{
std::size_t CountEntries(const std::filesystem::path& directory)
{
    const std::filesystem::directory_iterator entries(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// The value of a "Name:   1234 kB" line of a status file.
std::size_t StatusKilobytes(const std::filesystem::path& statusFile, const std::string& name)
{
    std::ifstream status(statusFile);
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind(name + ":", 0) != 0)
            continue;
        std::istringstream value(line.substr(name.size() + 1));
        std::size_t kilobytes = 0;
        if (value >> kilobytes)
            return kilobytes;
    }
    throw std::runtime_error("no " + name + " in " + statusFile.string());
}
}

ProcessResources ProcessResources::Of(pid_t process)
{
    const std::filesystem::path root = std::filesystem::path("/proc") / std::to_string(process);
    ProcessResources resources;
    resources.residentKilobytes = StatusKilobytes(root / "status", "VmRSS");
    resources.threads = CountEntries(root / "task");
    resources.fileDescriptors = CountEntries(root / "fd");
    return resources;
}
