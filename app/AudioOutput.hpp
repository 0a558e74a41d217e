#ifndef TAVORIN_APP_AUDIOOUTPUT_HPP
#define TAVORIN_APP_AUDIOOUTPUT_HPP

#include <sys/types.h>

/// Makes the game run silently where no audio output can be opened.
///
/// Without a usable output the audio library neither plays nor falls back to silence: every
/// music thread then spins and floods the error stream. The library reads its output settings
/// once per process, so a child process tries to open the output, while start-up goes on; where
/// it cannot, sound goes to the library's silent output.
class AudioOutputCheck
{
public:
    /// \brief Starts the check in a child process.
    AudioOutputCheck();

    /// \brief Waits for the check and chooses the silent output if it failed; before the first sound object.
    void Apply();

private:
    pid_t child;
};

#endif
