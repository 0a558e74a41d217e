/*
 * Prepares the files that the unit tests' screens load: before the first test it enters a scratch
 * directory and writes tones at the game's relative sound paths, and after the last test it gives
 * the directory up.
 */
#include "SoundFixture.hpp"

#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/audio/ToneFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace
{
// The tones' peak on a full scale of 1: a clear tone, well below clipping.
constexpr double TonePeak = 0.25;

constexpr double MusicSeconds = 3.0;

class ScratchRessources : public ::testing::Environment
{
public:
    void SetUp() override
    {
        directory.emplace("tavorin-unit-");
        // Must come before the writes, whose relative paths would otherwise land in the directory
        // the tests were started from.
        std::filesystem::current_path(directory->Path());
        const double effect = SoundFixture::EffectSeconds;
        ToneFile::Write("ressources/effect/menu.wav", effect, {{1000.0, 0.0, effect}}, TonePeak);
        ToneFile::Write("ressources/effect/begin.wav", effect, {{1500.0, 0.0, effect}}, TonePeak);
        ToneFile::Write("ressources/music/menu.ogg", MusicSeconds, {{300.0, 0.0, MusicSeconds}}, TonePeak);
        ToneFile::Write("ressources/music/battle.ogg", MusicSeconds, {{400.0, 0.0, MusicSeconds}}, TonePeak);
    }

    void TearDown() override
    {
        directory.reset();
    }

private:
    // Empty until SetUp, so that registering the environment creates nothing on disk.
    std::optional<ScratchDirectory> directory;
};

// Registered during static initialisation, before the tests run; gtest owns and deletes the
// object.
const ::testing::Environment* const scratch = ::testing::AddGlobalTestEnvironment(new ScratchRessources);
}
