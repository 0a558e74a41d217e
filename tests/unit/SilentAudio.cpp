#include "series/SfmlSeries.hpp"

#include <gtest/gtest.h>

namespace
{
// The unit tests check the game's side of sound, on machines that need no sound card: they play
// into the audio library's silent output, chosen before the first sound object as the game does.
class SilentAudio : public testing::Environment
{
public:
    void SetUp() override
    {
        ChooseSilentAudioOutput();
    }
};

testing::Environment* const silentAudio = testing::AddGlobalTestEnvironment(new SilentAudio);
}
