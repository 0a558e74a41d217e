#include "platform/Platform.hpp"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Windows' own limit on a path, which long-path settings lift.
constexpr DWORD LongestPath = 32768;
}

void SetEnvironmentEntry(const char* name, const char* value, bool overwrite)
{
    if (overwrite || std::getenv(name) == nullptr)
        _putenv_s(name, value);
}

std::filesystem::path ProgramFile()
{
    // Wide characters, as the program's folder may have any name.
    std::wstring program(LongestPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), LongestPath);
    if (length == 0 || length == LongestPath)
        return {};
    program.resize(length);
    return program;
}

// The C runtime buffers its error stream when it goes to a file or a pipe, and would show the game's
// lines only as the process ends.
void UnbufferErrorStream()
{
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}
