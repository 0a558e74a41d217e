#include "testsupport/process/ChildProcess.hpp"

#include "testsupport/Files.hpp"
#include "testsupport/Poll.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// How long a child gets to end by itself once asked to, before it is killed.
constexpr std::chrono::milliseconds TerminateGrace(3000);

// The descriptor number under which a child receives the passed descriptor.
constexpr int PassedNumber = 3;

// The test's environment with the launch's entries, in their order, each replacing the one of the same name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
        result.emplace_back(*entry);
    for (const std::string& replacement : overrides)
    {
        const std::string name = replacement.substr(0, replacement.find('=') + 1);
        const auto same = std::find_if(result.begin(), result.end(), [&](const std::string& current) {
            return current.compare(0, name.size(), name) == 0;
        });
        if (same != result.end())
            *same = replacement;
        else
            result.push_back(replacement);
    }
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child, so it only makes calls that are safe between fork and exec.
[[noreturn]] void BecomeChild(pid_t parent, const char* directory, const char* outputFile, const char* errorFile,
                              int passedDescriptor, char* const* arguments, char* const* environment)
{
    // The child must not outlive a test program that dies, nor start after one that already has.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(126);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(outputFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error =
        std::strcmp(outputFile, errorFile) == 0 ? output : open(errorFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || output < 0 || error < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(error, STDERR_FILENO) < 0)
        _exit(126);
    if (passedDescriptor == PassedNumber)
        fcntl(PassedNumber, F_SETFD, 0);
    else if (passedDescriptor >= 0 && dup2(passedDescriptor, PassedNumber) < 0)
        _exit(126);
    if (chdir(directory) != 0)
        _exit(126);
    execvpe(arguments[0], arguments, environment);
    static const char message[] = "cannot run the program\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(127);
}
}

ChildProcess::ChildProcess(const Launch& launch) : outputFile(launch.outputFile), errorFile(launch.errorFile)
{
    // Everything the child needs is prepared before the fork.
    std::vector<std::string> command = launch.command;
    std::vector<std::string> environment = ChildEnvironment(launch.environment);
    const std::vector<char*> arguments = Pointers(command);
    const std::vector<char*> environmentPointers = Pointers(environment);
    const std::string directory = launch.workingDirectory.string();
    const std::string output = outputFile.string();
    const std::string error = errorFile.string();
    const pid_t parent = getpid();

    id = fork();
    if (id < 0)
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (id == 0)
        BecomeChild(parent, directory.c_str(), output.c_str(), error.c_str(), launch.passedDescriptor, arguments.data(),
                    environmentPointers.data());
}

ChildProcess::~ChildProcess()
{
    if (!IsRunning())
        return;
    kill(id, SIGTERM);
    if (PollUntil(TerminateGrace, [this] { return !IsRunning(); }))
        return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

pid_t ChildProcess::Id() const
{
    return id;
}

bool ChildProcess::IsRunning()
{
    Reap();
    return !ended;
}

std::string ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (!PollUntil(timeout, [this] { return !IsRunning(); }))
        return "still running";
    if (WIFEXITED(waitStatus))
        return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    const int signal = WTERMSIG(waitStatus);
    return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

std::string ChildProcess::Output() const
{
    return ReadFile(outputFile);
}

std::string ChildProcess::ErrorOutput() const
{
    return ReadFile(errorFile);
}

void ChildProcess::Reap()
{
    if (!ended && waitpid(id, &waitStatus, WNOHANG) == id)
        ended = true;
}
