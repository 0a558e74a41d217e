#include "app/AudioOutput.hpp"

#include <AL/alc.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The audio library reads its output settings once per process, so the check runs in a child.
bool CanOpenAudioOutput()
{
    const pid_t child = fork();
    if (child < 0)
        return true;  // no way to tell: leave the settings as they are
    if (child == 0)
    {
        // The library's own complaints about a missing device would only repeat what the check finds.
        const int silent = open("/dev/null", O_WRONLY);
        if (silent >= 0)
            dup2(silent, STDERR_FILENO);
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device == nullptr)
            _exit(EXIT_FAILURE);
        alcCloseDevice(device);
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return true;
    }
    return !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE);
}
}

void EnsureAudioOutput()
{
    if (!CanOpenAudioOutput())
        setenv("ALSOFT_DRIVERS", "null", 1);
}
