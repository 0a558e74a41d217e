#include "platform/Platform.hpp"

#include <cstdlib>
#include <system_error>

void SetEnvironmentEntry(const char* name, const char* value, bool overwrite)
{
    setenv(name, value, overwrite ? 1 : 0);
}

std::filesystem::path ProgramFile()
{
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown);
}

// The C library leaves its error stream unbuffered on these systems.
void UnbufferErrorStream()
{
}
