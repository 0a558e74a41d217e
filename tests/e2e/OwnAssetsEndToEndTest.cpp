#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "OwnLooks.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The game started from a copy of the repository's own "ressources/", with its real pictures, sounds
// and music. Every screen must show exactly its background with its elements drawn over it, as this
// test composes them itself from the same files, and the music must be heard.
//
// The frames that pass are the game's screenshots: the test keeps them in the game's scratch
// directory and, after a passing run, copies them into the directory that TAVORIN_SCREENSHOTS
// names, if it is set (tools/take-screenshots does that for docs/screenshots/).

namespace
{
// How far the ball has flown when the match's screenshot is taken: well away from its start and
// still short of the right paddle.
constexpr int BallFlight = 100;

const char* const MenuShot = "menu.png";
const char* const OptionsShot = "options.png";
const char* const MatchShot = "match.png";
const char* const BackOnMenuFrame = "menu-again.png";

using OwnLooks::Compose;
using OwnLooks::Describe;
using OwnLooks::DifferingBox;
using OwnLooks::Keep;
using OwnLooks::Load;
using OwnLooks::Menu;
using OwnLooks::OwnFile;
using OwnLooks::Shows;
using OwnLooks::WaitForScreen;

// Whether everything heard over one second from the given position is clearly more than silence.
::testing::AssertionResult HeardForASecond(GameSession& session, std::size_t from)
{
    const std::size_t to = from + AudioCapture::SampleRate;
    if (!session.Audio().WaitForPosition(to, Patience))
        return ::testing::AssertionFailure() << "the sound stopped running";
    const double level = session.Audio().SoundLevel(from, to);
    if (level >= AudioCapture::AudibleLevel)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "level " << level << " from sample " << from;
}

// After a passing run, the kept frames become the screenshots in the directory that
// TAVORIN_SCREENSHOTS names, if it is set.
void PublishScreenshots(const GameSession& session)
{
    const char* const target = std::getenv("TAVORIN_SCREENSHOTS");
    if (target == nullptr || ::testing::Test::HasFailure())
        return;
    for (const char* name : {MenuShot, OptionsShot, MatchShot})
        std::filesystem::copy_file(session.Directory() / name, std::filesystem::path(target) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}
}

TEST(OwnAssetsEndToEnd, MenuOptionsAndMatchShowTheirPicturesAndPlayTheirMusicWithNothingReported)
{
    GameSession session{std::filesystem::path(TAVORIN_RESSOURCES)};
    session.Start();

    // The menu, its first button highlighted, and its music: nothing else plays before a key.
    ASSERT_TRUE(WaitForScreen(session, Menu(1), MenuShot));
    EXPECT_TRUE(HeardForASecond(session, session.Audio().Mark()));

    // Options from the menu's last button; then back to the menu from its Back row.
    session.Display().TapKeys({XK_Down, XK_Down, XK_Down, XK_Return});
    const sf::Image freshOptions = Compose(FixtureAssets::MenuBackground, ScreenLooks::OptionsElements({}));
    ASSERT_TRUE(WaitForScreen(session, freshOptions, OptionsShot));
    session.Display().TapKeys({XK_Up, XK_Return});
    ASSERT_TRUE(WaitForScreen(session, Menu(1), BackOnMenuFrame));

    // A one-player match, shot once the ball has flown a way from its start: everything but the
    // ball must be the table and the paddles at their start, and the ball its own picture.
    const std::size_t matchMark = session.Audio().Mark();
    session.Display().TapKeys({XK_Return});
    const sf::Image table = Compose(FixtureAssets::MatchBackground, ScreenLooks::MatchStartElements());
    const sf::Vector2u ballSize = Load(FixtureAssets::Ball).getSize();
    sf::IntRect ball;
    sf::Image frame;
    session.Window().WaitForFrame(
        [&](const sf::Image& f) {
            ball = DifferingBox(f, table);
            return RectSize(ball) == sf::Vector2i(ballSize) &&
                   RectPosition(ball).x >= ScreenLooks::BallStartLeft + BallFlight;
        },
        Patience, frame);
    Keep(session, frame, MatchShot);
    const sf::Vector2i ballAt = RectPosition(ball);
    const sf::Vector2i ballShown = RectSize(ball);
    ASSERT_EQ(ballShown.x, static_cast<int>(ballSize.x))
        << "the frame differs from the table within " << Describe(ball);
    ASSERT_EQ(ballShown.y, static_cast<int>(ballSize.y)) << Describe(ball);
    EXPECT_GE(ballAt.x, ScreenLooks::BallStartLeft + BallFlight);
    EXPECT_EQ(ballAt.y, ScreenLooks::BallStartTop) << "the first ball flies level";
    std::vector<ScreenLooks::Placed> elements = ScreenLooks::MatchStartElements();
    elements.push_back({&FixtureAssets::Ball, 0, ballAt.x, ballAt.y});
    EXPECT_TRUE(Shows(frame, Compose(FixtureAssets::MatchBackground, elements)));

    // Once the begin sound is over, the battle music alone is heard.
    sf::InputSoundFile begin;
    ASSERT_TRUE(begin.openFromFile(OwnFile(FixtureAssets::BeginSound.path).string()));
    const auto afterBegin =
        static_cast<std::size_t>((begin.getDuration().asSeconds() + 0.5f) * AudioCapture::SampleRate);
    EXPECT_TRUE(HeardForASecond(session, matchMark + afterBegin));

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
    PublishScreenshots(session);
}
