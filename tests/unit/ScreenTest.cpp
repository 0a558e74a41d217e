/*
 * Drives a Screen through its volumes, its music and effect, and its background. The sound tests
 * read back the status or position that the audio library reports, so they need a sound output
 * that really plays. Each test builds its own Screen on a texture declared before it, which
 * therefore outlives it.
 */
#include "assets/AssetPaths.hpp"
#include "framework/Screen.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/audio/ToneFile.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

TEST(ScreenVolume, ValuesAbove100AreIgnored)
{
    const sf::Texture background;
    Screen screen(background);
    struct Case
    {
        // Held as int because a std::uint8_t would be streamed into the failure message as a
        // character.
        int volume;
        float expected;
    };
    // One screen takes all the cases in order, so a refused value expects the last accepted one:
    // 101 and 255 leave 40, and 200 leaves the 0 set just before it.
    const Case cases[] = {{100, 100.f}, {40, 40.f}, {101, 40.f}, {255, 40.f}, {0, 0.f}, {200, 0.f}};
    for (const Case& c : cases)
    {
        screen.SetMusicVolume(static_cast<std::uint8_t>(c.volume));
        screen.SetEffectVolume(static_cast<std::uint8_t>(c.volume));
        EXPECT_FLOAT_EQ(screen.GetMusicVolume(), c.expected) << c.volume;
        EXPECT_FLOAT_EQ(screen.GetEffectVolume(), c.expected) << c.volume;
    }
}

TEST(ScreenSound, FullScreenPlaysItsMusicAndPlaysTheEffectOnRequest)
{
    const sf::Texture background;
    Screen screen(background, AssetPath(MenuMusicFile), AssetPath(ClickSoundFile));
    EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Playing);
    // Building the screen starts the music but only loads the effect.
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Stopped);
    screen.PlayEffect();
    screen.PlayEffect();  // restarts it rather than failing
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Playing);
}

// Two moves in one burst give two clicks: the second starts the effect again, however far the first got.
TEST(ScreenSound, AnEffectPlayedAgainBeforeItEndsStartsFromItsBeginning)
{
    const std::filesystem::path path = std::filesystem::current_path() / "long-effect.wav";
    ToneFile::Write(path, 2.0, {{440.0, 0.0, 2.0}}, 0.5);
    const sf::Texture background;
    Screen screen(background);
    screen.LoadEffect(path.string());
    // A mark early in the two-second tone: a position below it after the second call can only come
    // from a restart.
    const sf::Time heard = sf::milliseconds(200);
    screen.PlayEffect();
    // ASSERT, because the comparison below would prove nothing if the effect had never reached the
    // mark.
    ASSERT_TRUE(PollUntil(std::chrono::seconds(10), [&] { return screen.GetEffectPosition() >= heard; }));
    screen.PlayEffect();
    EXPECT_LT(screen.GetEffectPosition(), heard);
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Playing);
}

TEST(ScreenSound, SilencedEffectStillPlays)
{
    const sf::Texture background;
    Screen screen(background);
    screen.LoadEffect(AssetPath(ClickSoundFile));
    // Volume 0 mutes the effect without stopping it, so its status must still become Playing.
    screen.SetEffectVolume(0);
    screen.PlayEffect();
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Stopped);  // never opened
}

TEST(ScreenBackground, CoversTheWholePictureAtTheOrigin)
{
    sf::Texture background;
    // The texture gets its size before the screen is built, as the screen takes its rectangle from
    // it.
    ASSERT_TRUE(ResizeTexture(background, {640, 480}));
    const Screen screen(background);
    EXPECT_EQ(screen.getTextureRect(), sf::IntRect({0, 0}, {640, 480}));
    EXPECT_EQ(screen.getPosition(), sf::Vector2f(0.f, 0.f));
}

TEST(ScreenSound, DirectoriesInPlaceOfTheSoundFilesLeaveTheScreenSilent)
{
    // The audio library would probe a directory for ever, so without care this never returns.
    const std::string directory = AssetPath("directory-not-sound");
    // create_directory returns false for a directory that already exists, so one left behind fails
    // the test here; the removal at the end lets the test be repeated.
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    const sf::Texture background;
    Screen screen(background, directory, directory);
    screen.PlayEffect();
    EXPECT_EQ(screen.GetMusicStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_EQ(screen.GetEffectStatus(), sf::SoundSource::Status::Stopped);
    std::filesystem::remove(directory);
}
