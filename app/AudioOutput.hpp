#ifndef TAVORIN_APP_AUDIOOUTPUT_HPP
#define TAVORIN_APP_AUDIOOUTPUT_HPP

#include "platform/Platform.hpp"

#include <optional>

/// Makes the game run silently where no audio output can be opened.
///
/// Where no output can be opened, the audio library either keeps trying from every music thread,
/// which spins and floods the error stream, or falls back to silence with a complaint each time it
/// opens its device. Its output may be settled once per process, so a child process tries to open
/// the output while start-up goes on; where it cannot, sound goes to the library's silent output.
class AudioOutputCheck
{
public:
    /// \brief Where this process was started to try the output for the game: tries it, and gives the
    /// status to end with.
    static std::optional<int> RunAsChild(int argc, char* argv[]);

    /// \brief Starts the check in a child process.
    AudioOutputCheck();

    /// \brief Waits for the check and chooses the silent output if it failed; before the first sound object.
    void Apply();

private:
    ChildCheck child;
};

#endif
