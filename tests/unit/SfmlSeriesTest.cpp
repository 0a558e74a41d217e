#include "series/ErrorStreamCapture.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/audio/ToneFile.hpp"
#include "testsupport/gtest/TestDirectory.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <filesystem>

// The series layer straight, without a screen: how sounds start, and the rectangles, read the same way
// whichever series of the library is built in. What its window hands over: SfmlSeriesKeysTest.cpp.

namespace
{
TEST(SfmlSeries, PlayFromStartPlaysAFullBufferFromItsBeginningAndAnEmptyOneNotAtAll)
{
    sf::SoundBuffer empty;
    sf::Sound sound(empty);
    PlayFromStart(sound, empty);
    EXPECT_EQ(sound.getStatus(), sf::SoundSource::Status::Stopped);

    const TestDirectory directory("tavorin-series-");
    const std::filesystem::path tone = directory.Path() / "tone.wav";
    ToneFile::Write(tone, 2.0, {{440.0, 0.0, 2.0}}, 0.5);
    sf::SoundBuffer full;
    ASSERT_TRUE(full.loadFromFile(tone.string()));
    PlayFromStart(sound, full);
    EXPECT_EQ(sound.getStatus(), sf::SoundSource::Status::Playing);

    // A second start while it still sounds begins it again.
    const sf::Time midway = sf::seconds(1.5f);
    sound.setPlayingOffset(midway);
    PlayFromStart(sound, full);
    EXPECT_EQ(sound.getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_LT(sound.getPlayingOffset(), sf::seconds(0.5f));
}

TEST(SfmlSeries, AMusicThatWasNeverOpenedStaysSilentAndSaysSoInOneLine)
{
    sf::Music music;
    const ErrorStreamCapture said;
    PlayMusic(music);
    EXPECT_EQ(music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_EQ(CountLinesStartingWith(Lines(said.Text()), "Failed to play audio stream"), 1U) << said.Text();
}

TEST(SfmlSeries, RectanglesGiveTheirCornerAndSize)
{
    const sf::IntRect whole({1, 2}, {30, 40});
    EXPECT_EQ(RectPosition(whole), sf::Vector2i(1, 2));
    EXPECT_EQ(RectSize(whole), sf::Vector2i(30, 40));
    const sf::FloatRect fractional({-1.5f, 2.25f}, {30.5f, 0.75f});
    EXPECT_EQ(RectPosition(fractional), sf::Vector2f(-1.5f, 2.25f));
    EXPECT_EQ(RectSize(fractional), sf::Vector2f(30.5f, 0.75f));
}
}
