/*
 * Gathers facts about the machine as pairs of text from /proc, the os-release file, the package
 * database and an OpenGL context. A text that is not found becomes "unknown" or "not installed",
 * so the table keeps its row.
 */
#include "bench/Machine.hpp"

#include "testsupport/Files.hpp"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/utsname.h>
#include <thread>

namespace
{
// The value after "name" and its separator on the first line of file that starts with name.
std::string FileValue(const char* file, const std::string& name, char separator)
{
    return LineValue(ReadFile(file), name, separator).value_or("unknown");
}

std::string PackageVersion(const std::string& package)
{
    // The error output is dropped, so a package that dpkg does not know leaves the version empty.
    const std::string command = "dpkg-query -W -f='${Version}' " + package + " 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string version;
    char buffer[128];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr)
        version += buffer;
    return version.empty() ? package + " not installed" : package + " " + version;
}

std::string Processor()
{
    const char* const cpuinfo = "/proc/cpuinfo";
    // The added spaces let the first and last flags match as whole words too.
    const bool virtualMachine =
        (" " + FileValue(cpuinfo, "flags", ':') + " ").find(" hypervisor ") != std::string::npos;
    // The tab after "model" keeps that lookup from matching the "model name" line.
    return FileValue(cpuinfo, "model name", ':') + " (family " + FileValue(cpuinfo, "cpu family", ':') + ", model " +
           FileValue(cpuinfo, "model\t", ':') + ", " + FileValue(cpuinfo, "cpu MHz", ':') + " MHz)" +
           (virtualMachine ? ", in a virtual machine" : "");
}

std::string Renderer()
{
    // glGetString needs an active context; this one lives until the name has been copied into the
    // returned string.
    const sf::Context context;
    const auto* const name = glGetString(GL_RENDERER);
    return name == nullptr ? "unknown" : reinterpret_cast<const char*>(name);
}
}

std::vector<std::pair<std::string, std::string>> Machine::Describe()
{
    utsname system{};
    uname(&system);
    // Parsing stops at the unit, but throws if the value is "unknown". Adding half a GiB below
    // rounds to the nearest: 16300000 KiB gives 16 GiB, not 15.
    const long memoryKiB = std::stol(FileValue("/proc/meminfo", "MemTotal", ':'));
    return {
        {"Processor", Processor()},
        {"Cores", std::to_string(std::thread::hardware_concurrency())},
        {"Memory", std::to_string((memoryKiB + 512 * 1024) / (1024 * 1024)) + " GiB"},
        {"System", FileValue("/etc/os-release", "PRETTY_NAME", '=') + ", Linux " + system.release},
        {"SFML", PackageVersion("libsfml-dev")},
        {"OpenAL Soft (SFML 2 plays through it)", PackageVersion("libopenal1")},
        {"Mesa", PackageVersion("libgl1-mesa-dri")},
        {"OpenGL renderer", Renderer()},
        {"X server", PackageVersion("xvfb") + ", 1024 x 768 x 24"},
    };
}

double Machine::LoadAverage()
{
    return std::strtod(ReadFile("/proc/loadavg").c_str(), nullptr);
}
