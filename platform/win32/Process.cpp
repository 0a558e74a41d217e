#include "platform/Platform.hpp"

#include <cstdio>
#include <cstdlib>

void SetEnvironmentEntry(const char* name, const char* value, bool overwrite)
{
    if (overwrite || std::getenv(name) == nullptr)
        _putenv_s(name, value);
}

// The C runtime buffers its error stream when it goes to a file or a pipe, and would show the game's
// lines only as the process ends.
void UnbufferErrorStream()
{
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}
