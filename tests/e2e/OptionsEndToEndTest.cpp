#include "FixtureAssets.hpp"
#include "GameSession.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using FixtureAssets::Click;

constexpr auto Patience = GameSession::Patience;

// The rows from top to bottom with their highlight numbers: 1 Controls, 2 Music, 3 Sound,
// 4 Anti-aliasing, 0 Back. They stand at x = 390, 40 pixels apart.
struct Row
{
    const FixtureAssets::Picture* picture;
    int cursor;
};
const Row Rows[] = {{&FixtureAssets::ControlsLabel, 1},
                    {&FixtureAssets::MusicLabel, 2},
                    {&FixtureAssets::SoundLabel, 3},
                    {&FixtureAssets::AntialiasingLabel, 4},
                    {&FixtureAssets::BackButton, 0}};
constexpr int RowLeft = 390;
constexpr int FirstRowTop = 200;
constexpr int RowSpacing = 40;
constexpr int ValueLeft = 561;
constexpr int ValueTop = 326;
constexpr int BarLeft = 540;
constexpr int MusicBarTop = 240;
constexpr int SoundBarTop = 280;

// A point of the background that no element covers.
constexpr int BackgroundX = 100;
constexpr int BackgroundY = 100;

// What the options screen shows: the highlighted row, the anti-aliasing value's cell and the
// bars' fill levels. A fresh screen highlights Controls, shows level 8 and both bars full.
struct OptionsLook
{
    int cursor = 1;
    int valueColumn = 0;
    int musicBarColumn = 4;
    int soundBarColumn = 4;
};

ExpectedPixel CellCentre(const FixtureAssets::Picture& picture, int left, int top, int column)
{
    return {left + picture.cellWidth / 2, top + picture.cellHeight / 2,
            picture.cells[static_cast<std::size_t>(column)]};
}

std::vector<ExpectedPixel> OptionsShowing(const OptionsLook& look)
{
    std::vector<ExpectedPixel> pixels{{BackgroundX, BackgroundY, FixtureAssets::MenuBackground.cells[0]}};
    for (int i = 0; i < 5; ++i)
        pixels.push_back(CellCentre(*Rows[i].picture, RowLeft, FirstRowTop + i * RowSpacing,
                                    Rows[i].cursor == look.cursor ? 1 : 0));
    pixels.push_back(CellCentre(FixtureAssets::AntialiasingValue, ValueLeft, ValueTop, look.valueColumn));
    pixels.push_back(CellCentre(FixtureAssets::VolumeBar, BarLeft, MusicBarTop, look.musicBarColumn));
    pixels.push_back(CellCentre(FixtureAssets::VolumeBar, BarLeft, SoundBarTop, look.soundBarColumn));
    return pixels;
}

// The menu's first and last buttons.
constexpr int MenuButtonLeft = 460;
constexpr int OnePlayerButtonTop = 250;
constexpr int OptionsButtonTop = 370;

// A fresh main menu: the one-player button highlighted, the options button not.
std::vector<ExpectedPixel> FreshMenuShowing()
{
    return {CellCentre(FixtureAssets::OnePlayerButton, MenuButtonLeft, OnePlayerButtonTop, 1),
            CellCentre(FixtureAssets::OptionsButton, MenuButtonLeft, OptionsButtonTop, 0)};
}

// Starts the game and goes from its menu to the options screen: Up onto options, then Return.
void OpenOptions(GameSession& session)
{
    session.Start();
    ASSERT_TRUE(session.Window().WaitForPixels(FreshMenuShowing(), Patience));
    session.Display().TapKeys({XK_Up, XK_Return});
    ASSERT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
}

// Presses the keys and waits until the screen shows the look and their clicks are over. A burst
// of keys sounds as one long click, each click cutting off the one before.
void PressAndSettle(GameSession& session, const std::vector<unsigned long>& keys, const OptionsLook& look)
{
    const std::size_t mark = session.Audio().Mark();
    session.Display().TapKeys(keys);
    ASSERT_TRUE(session.Window().WaitForPixels(OptionsShowing(look), Patience));
    ASSERT_TRUE(session.Audio().WaitForTone(Click.frequency, mark, Patience));
    ASSERT_TRUE(session.Audio().WaitForToneToStop(Click.frequency, Patience));
}

// How loud the click of one key is, heard from the key press to the click's end.
double ClickLevel(GameSession& session, unsigned long key, const OptionsLook& look)
{
    const std::size_t mark = session.Audio().Mark();
    PressAndSettle(session, {key}, look);
    return session.Audio().ToneLevel(Click.frequency, mark, session.Audio().Mark());
}

std::vector<unsigned long> Repeated(unsigned long key, int times)
{
    return std::vector<unsigned long>(static_cast<std::size_t>(times), key);
}

// The match's right paddle at the foot of its course, where only a second player can bring it
// within a few seconds.
ExpectedPixel RightPaddleAtTheBottom(const sf::Color& colour)
{
    return {630, 425, colour};
}
}

TEST(OptionsEndToEnd, ReachedFromTheMenuWithItsInitialLookAndNoMusic)
{
    GameSession session;
    OpenOptions(session);
    // The menu music has stopped and the screen plays none of its own; no key, no click.
    const std::size_t mark = session.Audio().Mark();
    ASSERT_TRUE(session.Audio().WaitForPosition(mark + AudioCapture::SampleRate, Patience));
    const std::size_t end = session.Audio().Mark();
    for (double frequency : {FixtureAssets::MenuMusic.frequency, FixtureAssets::MenuMusic.introFrequency,
                             FixtureAssets::BattleMusic.frequency, FixtureAssets::BattleMusic.introFrequency,
                             Click.frequency})
        EXPECT_LT(session.Audio().ToneLevel(frequency, mark, end), AudioCapture::AudibleLevel) << frequency << " Hz";
    EXPECT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
    EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
}

TEST(OptionsEndToEnd, SettingsChangeTheirBarsAndTheValueWithAClick)
{
    GameSession session;
    OpenOptions(session);
    struct Step
    {
        const char* what;
        std::vector<unsigned long> keys;
        OptionsLook look;
    };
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
        PressAndSettle(session, step.keys, step.look);
    }
}

TEST(OptionsEndToEnd, SoundLeftsMakeTheClickQuieterAndMusicLeftsDoNot)
{
    GameSession session;
    OpenOptions(session);
    const double full = ClickLevel(session, XK_Down, {2, 0, 4, 4});
    ASSERT_GT(full, AudioCapture::AudibleLevel);

    // Music at 48: the music object is never heard, and the click keeps its loudness.
    PressAndSettle(session, Repeated(XK_Left, 13), {2, 0, 1, 4});
    EXPECT_NEAR(ClickLevel(session, XK_Down, {3, 0, 1, 4}) / full, 1.0, 0.1);

    // Sound at 52, then the click of the Left to 48 already sounds at 48, as do later clicks.
    PressAndSettle(session, Repeated(XK_Left, 12), {3, 0, 1, 2});
    EXPECT_NEAR(ClickLevel(session, XK_Left, {3, 0, 1, 1}) / full, 0.48, 0.08);
    EXPECT_NEAR(ClickLevel(session, XK_Up, {2, 0, 1, 1}) / full, 0.48, 0.08);
}

TEST(OptionsEndToEnd, ReturnOnSoundAndOnBackLeadsToAFreshMenuAndBackToInitialOptions)
{
    GameSession session;
    OpenOptions(session);
    struct Case
    {
        const char* row;
        std::vector<unsigned long> keys;
        OptionsLook look;
    };
    // The sound volume is lowered first, so that the options screen reached again shows that
    // nothing was kept.
    const Case cases[] = {{"Sound", {XK_Down, XK_Down, XK_Left}, {3, 0, 4, 3}},
                          {"Back", {XK_Down, XK_Down, XK_Left, XK_Down, XK_Down}, {0, 0, 4, 3}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        PressAndSettle(session, c.keys, c.look);
        const std::size_t mark = session.Audio().Mark();
        session.Display().TapKeys({XK_Return});
        EXPECT_TRUE(session.Window().WaitForPixels(FreshMenuShowing(), Patience));
        EXPECT_TRUE(session.Audio().WaitForTone(FixtureAssets::MenuMusic.introFrequency, mark, Patience));
        session.Display().TapKeys({XK_Up, XK_Return});
        ASSERT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
    }
}

TEST(OptionsEndToEnd, ReturnOnAntialiasingGivesAFreshOptionsScreenAtItsInitialValues)
{
    GameSession session;
    OpenOptions(session);
    // Music at 96, sound at 72, anti-aliasing at 16 with its row highlighted.
    PressAndSettle(session, {XK_Down, XK_Left, XK_Down, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left, XK_Left,
                             XK_Down},
                   {4, 0, 3, 2});
    const double before = ClickLevel(session, XK_Right, {4, 1, 3, 2});
    session.Display().TapKeys({XK_Return});
    EXPECT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
    // The sound volume is back at 100 as well: a click is louder by 100 to 72.
    EXPECT_NEAR(ClickLevel(session, XK_Down, {2, 0, 4, 4}) / before, 100.0 / 72.0, 0.12);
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
        OpenOptions(session);
        if (!c.keys.empty())
            PressAndSettle(session, c.keys, {2, 0, 4, 4});
        const std::size_t mark = session.Audio().Mark();
        session.Display().TapKeys({XK_Return});
        ASSERT_TRUE(session.Window().WaitForPixels(
            {{BackgroundX, BackgroundY, FixtureAssets::MatchBackground.cells[0]}}, Patience));
        EXPECT_TRUE(session.Audio().WaitForTone(FixtureAssets::BattleMusic.introFrequency, mark, Patience));

        // S held: a second player's paddle runs down to the bottom in a second and a half; the
        // computer's stays near the ball, which starts level with it.
        const std::size_t holdMark = session.Audio().Mark();
        session.Display().PressKey(XK_s);
        if (c.twoPlayers)
        {
            EXPECT_TRUE(session.Window().WaitForPixels({RightPaddleAtTheBottom(FixtureAssets::Paddle.cells[0])},
                                                       Patience));
        }
        else
        {
            ASSERT_TRUE(session.Audio().WaitForPosition(holdMark + 3 * AudioCapture::SampleRate, Patience));
            EXPECT_TRUE(session.Window().WaitForPixels(
                {RightPaddleAtTheBottom(FixtureAssets::MatchBackground.cells[0])}, Patience));
        }
        session.Display().ReleaseKey(XK_s);
        session.Window().Close();
        ASSERT_EQ(session.Game().WaitForExit(Patience), "exit status 0");
    }
    EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
}

TEST(OptionsEndToEnd, EscapeAndClosingTheWindowEndTheGameWithStatusZero)
{
    GameSession session;
    for (bool escape : {true, false})
    {
        SCOPED_TRACE(escape ? "Escape" : "window closed");
        OpenOptions(session);
        PressAndSettle(session, {XK_Down, XK_Down}, {3, 0, 4, 4});
        if (escape)
            session.Display().TapKeys({XK_Escape});
        else
            session.Window().Close();
        ASSERT_EQ(session.Game().WaitForExit(Patience), "exit status 0") << session.Game().ErrorOutput();
        EXPECT_EQ(session.ErrorLines(), std::vector<std::string>());
    }
}
