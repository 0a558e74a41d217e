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
    // A child that could not be started, or ended without its answer (killed, or with another status),
    // has said nothing of the output; silence would take the sound from a player who has one, so the
    // settings stay.
    if (child.Answer() == false)
        ChooseSilentAudioOutput();
}
