#include "app/AudioOutput.hpp"

#include "series/SfmlSeries.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

AudioOutputCheck::AudioOutputCheck()
{
    // The child tries the output as the game will open it.
    AskForSteadyAudioOutput();
    child = fork();
    if (child != 0)
        return;
    // The library's own complaints about a missing device would only repeat what the check finds.
    const int silent = open("/dev/null", O_WRONLY);
    if (silent >= 0)
        dup2(silent, STDERR_FILENO);
    _exit(AudioOutputOpens() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void AudioOutputCheck::Apply()
{
    // Where the child could not be started or waited for, there is no way to tell: the settings stay.
    if (child < 0)
        return;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE)
        ChooseSilentAudioOutput();
}
