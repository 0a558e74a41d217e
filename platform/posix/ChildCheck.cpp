#include "platform/Platform.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A launcher that ignores SIGCHLD leaves it ignored in the game, and the system then reaps every child
// as it ends, answer and all: the wait would find none. Its default keeps an ended child until it is
// waited for, and does nothing else.
pid_t ForkChildToWaitFor()
{
    struct sigaction current{};
    if (sigaction(SIGCHLD, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
        signal(SIGCHLD, SIG_DFL);
    return fork();
}
}

ChildCheck::ChildCheck(bool (*check)()) : child(ForkChildToWaitFor())
{
    if (child != 0)
        return;
    const int silent = open("/dev/null", O_WRONLY);
    if (silent >= 0)
        dup2(silent, STDERR_FILENO);
    _exit(check() ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::optional<bool> ChildCheck::Answer()
{
    if (child < 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(static_cast<pid_t>(child), &status, 0) < 0)
    {
        // A signal that interrupts the wait is no answer, so the wait starts again.
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != EXIT_FAILURE))
        return std::nullopt;
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

// The child is a fork, which runs the check from where the game stood.
std::optional<int> RunChildCheck(int, char*[], bool (*)())
{
    return std::nullopt;
}
