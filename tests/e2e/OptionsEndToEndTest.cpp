#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "Navigation.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keys pressed on the options screen and the look they lead to.
struct Step
{
    const char* what;
    std::vector<unsigned long> keys;
    OptionsLook look;
};

// Presses the keys and waits until the screen shows the look and their clicks are over. The clicks of
// keys before, on this screen or the one before, are through by the mark.
::testing::AssertionResult PressAndSettle(GameSession& session, const std::vector<unsigned long>& keys,
                                          const OptionsLook& look)
{
    const std::size_t mark = session.Audio().MarkAfterOutput();
    session.Display().TapKeys(keys);
    ::testing::AssertionResult shown = session.Window().WaitForPixels(OptionsShowing(look), Patience);
    if (!shown)
        return shown;
    return session.Audio().WaitForToneToEnd(Click.frequency, mark, Patience);
}

// How loud the click of one key is, heard from the key press to the click's end.
::testing::AssertionResult ClickLevel(GameSession& session, unsigned long key, const OptionsLook& look, double& level)
{
    const std::size_t mark = session.Audio().MarkAfterOutput();
    ::testing::AssertionResult settled = PressAndSettle(session, {key}, look);
    level = session.Audio().ToneLevel(Click.frequency, mark, session.Audio().Mark());
    return settled;
}

std::vector<unsigned long> Repeated(unsigned long key, int times)
{
    return std::vector<unsigned long>(static_cast<std::size_t>(times), key);
}

// A row that the match's right paddle covers only near the foot of its course, where only a second
// player, not the computer, can bring it within a few seconds.
constexpr int NearTheFoot = 425;
}

TEST(OptionsEndToEnd, ReachedFromTheMenuWithItsInitialLookAndNoMusic)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    // The menu music has stopped and the screen plays none of its own; no key, no click. The menu's
    // last sounds are through by the mark.
    const std::size_t mark = session.Audio().MarkAfterOutput();
    ASSERT_TRUE(session.Audio().WaitForPosition(mark + AudioCapture::SampleRate, Patience));
    const std::size_t end = session.Audio().Mark();
    for (double frequency :
         {FixtureAssets::MenuMusic.frequency, FixtureAssets::MenuMusic.introFrequency,
          FixtureAssets::BattleMusic.frequency, FixtureAssets::BattleMusic.introFrequency, Click.frequency})
        EXPECT_LT(session.Audio().ToneLevel(frequency, mark, end), AudioCapture::AudibleLevel) << frequency << " Hz";
    EXPECT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
    EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
}

TEST(OptionsEndToEnd, SettingsChangeTheirBarsAndTheValueWithAClick)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    const Step steps[] = {
        {"Down onto Music", {XK_Down}, {2, 0, 4, 4}},
        {"Left on Music to 96", {XK_Left}, {2, 0, 3, 4}},
        {"six Lefts on Music to 72", Repeated(XK_Left, 6), {2, 0, 2, 4}},
        {"Down onto Sound and Left to 96", {XK_Down, XK_Left}, {3, 0, 2, 3}},
        {"Right on Sound back to 100", {XK_Right}, {3, 0, 2, 4}},
        {"Down onto Anti-aliasing and Right to 16", {XK_Down, XK_Right}, {4, 1, 2, 4}},
        {"Up onto Sound, level still 16", {XK_Up}, {3, 0, 2, 4}},
        {"Down onto Anti-aliasing again", {XK_Down}, {4, 1, 2, 4}},
        {"Down onto Back, wrapping on to Controls", {XK_Down, XK_Down}, {1, 0, 2, 4}},
        {"Up on Controls wraps to Back", {XK_Up}, {0, 0, 2, 4}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(PressAndSettle(session, step.keys, step.look));
    }
}

TEST(OptionsEndToEnd, UpAndDownClickOnEveryMoveAlsoWhereTheCursorWraps)
{
    // Back is the first of the cursor's rows and the lowest on the screen: a move between Anti-aliasing
    // and Back wraps the cursor, one between Back and Controls wraps the highlight on the screen.
    struct Move
    {
        const char* what;
        unsigned long key;
        OptionsLook look;
    };
    const Move moves[] = {
        {"Up from Controls to Back", XK_Up, {0}},
        {"Up from Back to Anti-aliasing", XK_Up, {4}},
        {"Down from Anti-aliasing to Back", XK_Down, {0}},
        {"Down from Back to Controls", XK_Down, {1}},
    };
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    for (const Move& move : moves)
    {
        SCOPED_TRACE(move.what);
        ASSERT_TRUE(MoveWithAClick(session, move.key, OptionsShowing(move.look)));
    }
}

TEST(OptionsEndToEnd, SoundLeftsMakeTheClickQuieterAndMusicLeftsDoNot)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    double full = 0;
    ASSERT_TRUE(ClickLevel(session, XK_Down, {2, 0, 4, 4}, full));
    ASSERT_GT(full, AudioCapture::AudibleLevel);

    // Music at 48: the music object is never heard, and the click keeps its loudness.
    ASSERT_TRUE(PressAndSettle(session, Repeated(XK_Left, 13), {2, 0, 1, 4}));
    double level = 0;
    ASSERT_TRUE(ClickLevel(session, XK_Down, {3, 0, 1, 4}, level));
    EXPECT_NEAR(level / full, 1.0, 0.1);

    // Sound at 52, then the click of the Left to 48 already sounds at 48, as do later clicks.
    ASSERT_TRUE(PressAndSettle(session, Repeated(XK_Left, 12), {3, 0, 1, 2}));
    ASSERT_TRUE(ClickLevel(session, XK_Left, {3, 0, 1, 1}, level));
    EXPECT_NEAR(level / full, 0.48, 0.08);
    ASSERT_TRUE(ClickLevel(session, XK_Up, {2, 0, 1, 1}, level));
    EXPECT_NEAR(level / full, 0.48, 0.08);
}

TEST(OptionsEndToEnd, ReturnOnSoundAndOnBackLeadsToAFreshMenuAndBackToInitialOptions)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    // The sound volume is lowered first, so that the options screen reached again shows that
    // nothing was kept.
    const Step steps[] = {{"Return on Sound", {XK_Down, XK_Down, XK_Left}, {3, 0, 4, 3}},
                          {"Return on Back", {XK_Down, XK_Down, XK_Left, XK_Down, XK_Down}, {0, 0, 4, 3}}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(PressAndSettle(session, step.keys, step.look));
        const std::size_t mark = session.Audio().Mark();
        session.Display().TapKeys({XK_Return});
        EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
        EXPECT_TRUE(session.Audio().WaitForTone(FixtureAssets::MenuMusic.introFrequency, mark, Patience));
        ASSERT_TRUE(GoFromMenu(session, Place::Options));
    }
}

TEST(OptionsEndToEnd, ReturnOnAntialiasingGivesAFreshOptionsScreenAtItsInitialValues)
{
    GameSession session;
    ASSERT_TRUE(StartOn(session, Place::Options));
    // Music at 96, sound at 72, anti-aliasing at 16 with its row highlighted.
    ASSERT_TRUE(PressAndSettle(
        session, {XK_Down, XK_Left, XK_Down, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left, XK_Down},
        {4, 0, 3, 2}));
    double before = 0;
    ASSERT_TRUE(ClickLevel(session, XK_Right, {4, 1, 3, 2}, before));
    session.Display().TapKeys({XK_Return});
    ASSERT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
    // The sound volume is back at 100 as well: a click is louder by 100 to 72.
    double after = 0;
    ASSERT_TRUE(ClickLevel(session, XK_Down, {2, 0, 4, 4}, after));
    EXPECT_NEAR(after / before, 100.0 / 72.0, 0.12);
}

TEST(OptionsEndToEnd, ReturnOnControlsAndOnMusicStartsTheMatchOfTheirRow)
{
    GameSession session;
    struct Case
    {
        const char* row;
        std::vector<unsigned long> keys;
        bool twoPlayers;
    };
    const Case cases[] = {{"Controls", {}, false}, {"Music", {XK_Down}, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(StartOn(session, Place::Options));
        if (!c.keys.empty())
        {
            ASSERT_TRUE(PressAndSettle(session, c.keys, {2, 0, 4, 4}));
        }
        const std::size_t mark = session.Audio().Mark();
        session.Display().TapKeys({XK_Return});
        ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));
        EXPECT_TRUE(session.Audio().WaitForTone(FixtureAssets::BattleMusic.introFrequency, mark, Patience));

        // S held: a second player's paddle runs down to the bottom in a second and a half; the
        // computer's stays near the ball, which starts level with it.
        const std::size_t holdMark = session.Audio().Mark();
        session.Display().PressKey(XK_s);
        if (c.twoPlayers)
        {
            EXPECT_TRUE(session.Window().WaitForPixels(
                ScreenLooks::PaddleAt(ScreenLooks::RightPaddleColumn, ScreenLooks::PaddleLowestTop), Patience));
        }
        else
        {
            ASSERT_TRUE(session.Audio().WaitForPosition(holdMark + 3 * AudioCapture::SampleRate, Patience));
            EXPECT_TRUE(session.Window().WaitForPixels(
                {{ScreenLooks::RightPaddleColumn, NearTheFoot, FixtureAssets::MatchBackground.cells[0]}}, Patience));
        }
        session.Display().ReleaseKey(XK_s);
        session.Window().Close();
        ASSERT_TRUE(session.EndsCleanly());
    }
}
