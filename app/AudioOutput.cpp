#include "app/AudioOutput.hpp"

#include "series/SfmlSeries.hpp"

namespace
{
// The child opens the output as the game will.
bool TryOutput()
{
    AskForSteadyAudioOutput();
    return AudioOutputOpens();
}
}

std::optional<int> AudioOutputCheck::RunAsChild(int argc, char* argv[])
{
    return RunChildCheck(argc, argv, TryOutput);
}

AudioOutputCheck::AudioOutputCheck() : child(TryOutput)
{
}

void AudioOutputCheck::Apply()
{
    AskForSteadyAudioOutput();
    // Where the child could not be started or waited for, there is no way to tell: the settings stay.
    if (child.Answer() == false)
        ChooseSilentAudioOutput();
}
