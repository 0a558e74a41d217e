#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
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

// Our own file at path, as the game opens it from its working directory (FixtureAssets names the files
// by those paths): the repository holds ours in its "ressources/".
std::filesystem::path OwnFile(const char* path)
{
    return std::filesystem::path(TAVORIN_RESSOURCES).parent_path() / path;
}

sf::Image Load(const FixtureAssets::Picture& picture)
{
    sf::Image loaded;
    if (!loaded.loadFromFile(OwnFile(picture.path).string()))
        throw std::runtime_error(std::string("cannot read ") + picture.path);
    return loaded;
}

std::uint8_t Blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>(std::lround((over * alpha + under * (255 - alpha)) / 255.0));
}

// What the window should show: the background with the elements blended over it in turn. At
// whole-pixel positions and scale 1, smoothing gives back each pixel of a picture as it is.
sf::Image Compose(const FixtureAssets::Picture& background, const std::vector<ScreenLooks::Placed>& elements)
{
    sf::Image frame = Load(background);
    for (const ScreenLooks::Placed& element : elements)
    {
        const sf::Image sheet = Load(*element.picture);
        const unsigned width = sheet.getSize().x / static_cast<unsigned>(element.picture->columns);
        for (unsigned y = 0; y < sheet.getSize().y; ++y)
            for (unsigned x = 0; x < width; ++x)
            {
                const sf::Color over = PixelAt(sheet, {width * static_cast<unsigned>(element.column) + x, y});
                const sf::Vector2u place(static_cast<unsigned>(element.left) + x,
                                         static_cast<unsigned>(element.top) + y);
                const sf::Color under = PixelAt(frame, place);
                SetPixelAt(frame, place,
                           sf::Color(Blend(over.r, under.r, over.a), Blend(over.g, under.g, over.a),
                                     Blend(over.b, under.b, over.a)));
            }
    }
    return frame;
}

// The main menu with the highlight on the given button.
sf::Image Menu(int highlighted)
{
    return Compose(FixtureAssets::MenuBackground, ScreenLooks::MenuElements(highlighted));
}

// The box around every pixel of the frame that differs from the expected picture by more than the
// renderer's rounding: empty if the frame is the picture, the whole picture if the window has gone.
sf::IntRect DifferingBox(const sf::Image& frame, const sf::Image& expected)
{
    const sf::Vector2u size = expected.getSize();
    if (frame.getSize() != size)
        return sf::IntRect({0, 0}, sf::Vector2i(size));
    sf::Vector2u low = size;
    sf::Vector2u high(0, 0);
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (!ShowsColour(PixelAt(frame, {x, y}), PixelAt(expected, {x, y})))
            {
                low = sf::Vector2u(std::min(low.x, x), std::min(low.y, y));
                high = sf::Vector2u(std::max(high.x, x + 1), std::max(high.y, y + 1));
            }
    if (high.x == 0)
        return sf::IntRect();
    return sf::IntRect(sf::Vector2i(low), sf::Vector2i(high - low));
}

std::string Describe(const sf::IntRect& box)
{
    const sf::Vector2i first = RectPosition(box);
    const sf::Vector2i last = first + RectSize(box) - sf::Vector2i(1, 1);
    return "x " + std::to_string(first.x) + " to " + std::to_string(last.x) + ", y " + std::to_string(first.y) +
           " to " + std::to_string(last.y);
}

::testing::AssertionResult Shows(const sf::Image& frame, const sf::Image& expected)
{
    const sf::IntRect box = DifferingBox(frame, expected);
    if (RectSize(box).x == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame differs from the expected picture within " << Describe(box);
}

// Saves a frame in the game's scratch directory, where it stays if the test fails.
void Keep(const GameSession& session, const sf::Image& frame, const char* name)
{
    EXPECT_TRUE(frame.saveToFile((session.Directory() / name).string())) << name;
}

// Waits for the window to show exactly the expected picture and keeps that frame under the given
// name; if it never does, the last frame read is kept, to look at.
::testing::AssertionResult WaitForScreen(GameSession& session, const sf::Image& expected, const char* name)
{
    sf::Image frame;
    session.Window().WaitForFrame([&](const sf::Image& f) { return bool(Shows(f, expected)); }, Patience, frame);
    Keep(session, frame, name);
    return Shows(frame, expected) << " (" << name << ")";
}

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
