#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "Navigation.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/Poll.hpp"

#include "assets/AssetPaths.hpp"
#include "series/SfmlSeries.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

TEST(MenuEndToEnd, StartsOnTheMenuWithTheFirstButtonHighlightedAndItsMusicFromTheBeginning)
{
    GameSession session;
    EXPECT_TRUE(StartOn(session, Place::Menu));
    const std::size_t captureStart = 0;
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.introFrequency, captureStart, Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.frequency, captureStart, Patience));
    // With every file in place, nothing has anything to report.
    EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
    EXPECT_EQ(session.Game().Output(), "");
}

TEST(MenuEndToEnd, UpAndDownMoveTheHighlightWithAClickAndWrapAtBothEnds)
{
    struct Step
    {
        unsigned long key;
        int highlighted;
    };
    const Step steps[] = {
        {XK_Up, 4},    // wraps from one player to options
        {XK_Down, 1},  // wraps from options to one player
        {XK_Down, 2}, {XK_Down, 3}, {XK_Down, 4}, {XK_Up, 3}, {XK_Up, 2}, {XK_Up, 1},
    };
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Menu));
    for (const Step& step : steps)
    {
        SCOPED_TRACE("towards button " + std::to_string(step.highlighted));
        ASSERT_TRUE(MoveWithAClick(session, step.key, MenuShowing(step.highlighted)));
    }
}

TEST(MenuEndToEnd, AnEnlargedWindowShowsItsPicturesSmoothed)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Menu));
    // Half as large again: the game keeps its 640 x 480 drawing and the window stretches it, so the
    // pictures are enlarged and each of the window's pixels is read between their pixels.
    const auto stretched = [](int coordinate) { return coordinate * 3 / 2; };
    session.Window().Resize(960, 720);
    std::vector<ExpectedPixel> look = MenuShowing(1);
    for (ExpectedPixel& pixel : look)
        pixel = {stretched(pixel.x), stretched(pixel.y), pixel.colour};
    sf::Image frame;
    ASSERT_TRUE(session.Window().WaitForFrame([&](const sf::Image& f) { return FrameShows(f, look); }, Patience, frame))
        << "the window never showed the stretched menu";

    // The highlighted button's look lies beside its normal look in its picture: smoothed, its left edge
    // takes some of the normal look's colour; read pixel for pixel, it has only its own.
    const FixtureAssets::Picture& button = FixtureAssets::OnePlayerButton;
    const ScreenLooks::Placed placed = ScreenLooks::MenuElements(1).front();
    ASSERT_EQ(placed.picture, &button);
    const sf::Color background = FixtureAssets::MenuBackground.cells[0];
    const sf::Color highlighted = button.cells[1];
    const unsigned row = static_cast<unsigned>(stretched(placed.top + button.cellHeight / 2));
    std::vector<sf::Color> blended;
    for (int x = stretched(placed.left - 2); x <= stretched(placed.left + 2); ++x)
    {
        const sf::Color colour = PixelAt(frame, {static_cast<unsigned>(x), row});
        if (!ShowsColour(colour, background) && !ShowsColour(colour, highlighted))
            blended.push_back(colour);
    }
    EXPECT_FALSE(blended.empty()) << "the button's edge shows only its own colour and the background's";
}

TEST(MenuEndToEnd, LeftRightAndLetterKeysChangeNothingAndStaySilent)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Menu));
    const std::size_t mark = session.Audio().Mark();
    session.Display().TapKeys({XK_Left, XK_Right, XK_w, XK_s, XK_a, XK_space});
    // Twelve events take twelve frames, a fifth of a second; a whole second of sound is heard out.
    ASSERT_TRUE(session.Audio().WaitForPosition(mark + AudioCapture::SampleRate, Patience));
    EXPECT_LT(session.Audio().ToneLevel(Click.frequency, mark, session.Audio().Mark()), AudioCapture::AudibleLevel);
    EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));

    // The menu still listens: the next Down is the first key that moves the highlight.
    const std::size_t downMark = session.Audio().Mark();
    session.Display().TapKeys({XK_Down});
    EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(2), Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(Click.frequency, downMark, Patience));
}

TEST(MenuEndToEnd, ReturnOnOnlineGivesAFreshMenuWithItsMusicFromTheBeginning)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Menu));
    // Once the first music is past its intro, hearing the intro again means the music started again.
    ASSERT_TRUE(session.Audio().WaitForTone(MenuMusic.frequency, 0, Patience));
    ASSERT_TRUE(session.Audio().WaitForToneToStop(MenuMusic.introFrequency, Patience));
    session.Display().TapKeys({XK_Down, XK_Down});
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(3), Patience));

    const std::size_t mark = session.Audio().Mark();
    session.Display().TapKeys({XK_Return});
    EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.introFrequency, mark, Patience));
    EXPECT_TRUE(session.Game().IsRunning());
}

TEST(MenuEndToEnd, KeysFasterThanTheFramesAreAllHandledInOrder)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Menu));

    // Six moves down wrap once and end on online.
    std::size_t mark = session.Audio().Mark();
    session.Display().TapKeys({XK_Down, XK_Down, XK_Down, XK_Down, XK_Down, XK_Down});
    // The moves sound as one long click: once it has ended, the last move has been handled.
    ASSERT_TRUE(session.Audio().WaitForToneToEnd(Click.frequency, mark, Patience));
    EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(3), Patience));

    // Return on online first, then the moves on the fresh menu: 1 + 2 - 1 + 4 wraps to two players.
    // Any other order, or a key lost while the menu is rebuilt, ends elsewhere. The first menu's intro
    // must be over, so that the intro heard after the mark is the fresh menu's.
    ASSERT_TRUE(session.Audio().WaitForToneToStop(MenuMusic.introFrequency, Patience));
    mark = session.Audio().Mark();
    session.Display().TapKeys({XK_Return, XK_Down, XK_Down, XK_Up, XK_Down, XK_Down, XK_Down, XK_Down});
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.introFrequency, mark, Patience));
    ASSERT_TRUE(session.Audio().WaitForToneToEnd(Click.frequency, mark, Patience));
    EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(2), Patience));
}

TEST(MenuEndToEnd, WithoutAssetsTheMenuOpensReportsTheMissingFilesAndStillTakesKeys)
{
    GameSession session(GameSession::Assets::None);
    session.Start();
    const std::string soundFailure = "Failed to open sound file ";
    // The menu is built once: its music and its click cannot be read.
    ASSERT_TRUE(PollUntil(Patience, [&] { return CountLinesStartingWith(session.ErrorLines(), soundFailure) == 2; }))
        << session.Game().ErrorOutput();
    EXPECT_EQ(CountLinesStartingWith(session.ErrorLines(), "Failed to load image "), std::size(SlotFiles));

    // Return on online builds the menu again, which tries its sound files again.
    session.Display().TapKeys({XK_Down, XK_Down, XK_Return});
    EXPECT_TRUE(PollUntil(Patience, [&] { return CountLinesStartingWith(session.ErrorLines(), soundFailure) == 4; }))
        << session.Game().ErrorOutput();

    session.Display().TapKeys({XK_Escape});
    EXPECT_EQ(session.Game().WaitForExit(Patience), "exit status 0");
    // A sound that could not be read stays silent: nothing at all is heard, of any pitch, over the
    // two menus and their keys, up to the last that the game could have played. The stretches are
    // shorter than the click, so that a click would not be averaged away.
    const std::size_t end = session.Audio().MarkAfterOutput();
    constexpr std::size_t Stretch = AudioCapture::SampleRate / 20;
    double loudest = 0;
    for (std::size_t from = 0; from + Stretch <= end; from += Stretch)
        loudest = std::max(loudest, session.Audio().SoundLevel(from, from + Stretch));
    EXPECT_LT(loudest, AudioCapture::AudibleLevel);
}
