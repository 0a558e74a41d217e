#include "platform/Platform.hpp"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// What the game is started again with to run a check; a player never types it.
constexpr char ChildCheckArgument[] = "--child-check";
constexpr wchar_t WideChildCheckArgument[] = L"--child-check";
}

// Windows has no fork: the child is this program started again, whose entry function sees the
// argument and runs the check, with its error stream going nowhere.
ChildCheck::ChildCheck(bool (*)()) : child(0)
{
    const std::wstring program = ProgramFile().wstring();
    if (program.empty())
        return;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE nowhere =
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = nowhere;
    startup.hStdError = nowhere;
    std::wstring commandLine = L"\"" + program + L"\" " + WideChildCheckArgument;
    PROCESS_INFORMATION started{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &started))
    {
        CloseHandle(started.hThread);
        child = reinterpret_cast<std::intptr_t>(started.hProcess);
    }
    if (nowhere != INVALID_HANDLE_VALUE)
        CloseHandle(nowhere);
}

std::optional<bool> ChildCheck::Answer()
{
    if (child == 0)
        return std::nullopt;
    const HANDLE process = reinterpret_cast<HANDLE>(child);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &status);
    CloseHandle(process);
    child = 0;
    if (!ended || (status != EXIT_SUCCESS && status != EXIT_FAILURE))
        return std::nullopt;
    return status == EXIT_SUCCESS;
}

// The child ends as a forked one does with _exit, without the teardown of the program and its
// libraries. ExitProcess would first stop the audio library's threads wherever they stand, then run the
// library's teardown, which destroys a condition variable that one of those threads waits on: where
// that thread was stopped holding the variable's spin lock, the teardown spins on it forever, and the
// game waits for the answer behind a black window.
std::optional<int> RunChildCheck(int argc, char* argv[], bool (*check)())
{
    if (argc != 2 || std::strcmp(argv[1], ChildCheckArgument) != 0)
        return std::nullopt;
    const int status = check() ? EXIT_SUCCESS : EXIT_FAILURE;
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    // Only where the system refused to end the process.
    return status;
}
