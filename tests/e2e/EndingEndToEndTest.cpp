#include "GameSession.hpp"
#include "Navigation.hpp"
#include "ScreenCounter.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Ending the game, again and again: on every screen, each way out, from a fresh screen and from each row
// of a menu.

namespace
{
// The rows of the menu and of the options screen, through which a Down goes round.
constexpr int MenuRows = 4;
constexpr int OptionsRows = 5;

enum class WayOut
{
    Escape,
    CloseWindow,
    // Escape restarts a match, so only closing its window ends the game; the restart comes first.
    RestartThenClose
};

struct Ending
{
    const char* name;
    Place place;
    WayOut way;
    int runs;
    bool fromEachRow;  // run n leaves with the highlight moved n rows down, round the screen's rows; else fresh
};

// 250 ends in all.
const Ending Endings[] = {
    {"EscapeOnTheMenu", Place::Menu, WayOut::Escape, 34, false},
    {"CloseOnTheMenu", Place::Menu, WayOut::CloseWindow, 34, false},
    {"EscapeOnTheOptions", Place::Options, WayOut::Escape, 33, false},
    {"CloseOnTheOptions", Place::Options, WayOut::CloseWindow, 33, false},
    {"CloseOnAOnePlayerMatch", Place::OnePlayerMatch, WayOut::RestartThenClose, 33, false},
    {"CloseOnATwoPlayerMatch", Place::TwoPlayerMatch, WayOut::RestartThenClose, 33, false},
    {"EscapeFromEachMenuButton", Place::Menu, WayOut::Escape, 20, true},
    {"CloseFromEachMenuButton", Place::Menu, WayOut::CloseWindow, 20, true},
    {"EscapeFromEachOptionsRow", Place::Options, WayOut::Escape, 5, true},
    {"CloseFromEachOptionsRow", Place::Options, WayOut::CloseWindow, 5, true},
};

// Names the case in the test's name.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

// Moves the highlight of a fresh menu or options screen down by rows, round its rows, and waits until it shows
// there.
::testing::AssertionResult MoveDown(GameSession& session, Place place, int rows)
{
    const int rowCount = place == Place::Menu ? MenuRows : OptionsRows;
    const int moved = rows % rowCount;
    session.Display().TapKeys(std::vector<unsigned long>(static_cast<std::size_t>(moved), XK_Down));
    // The menu's buttons are 1 to 4; the options rows 0 (Back, at the bottom) to 4. Both start on 1.
    const std::vector<ExpectedPixel> look = place == Place::Menu
                                                ? ScreenLooks::MenuShowing(1 + moved)
                                                : ScreenLooks::OptionsShowing({(1 + moved) % OptionsRows});
    return session.Window().WaitForPixels(look, GameSession::Patience);
}

class RobustnessEnding : public ::testing::TestWithParam<Ending>
{
};
}

TEST_P(RobustnessEnding, EndsWithStatusZeroEveryTime)
{
    const Ending& ending = GetParam();
    GameSession session;
    const ScreenCounter screens(session);
    for (int run = 0; run < ending.runs; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const std::size_t built = screens.Built() + ScreensToReach(ending.place);
        ASSERT_TRUE(StartOn(session, ending.place));
        ASSERT_TRUE(screens.WaitForBuilt(built));
        if (ending.fromEachRow)
        {
            ASSERT_TRUE(MoveDown(session, ending.place, run));
        }
        if (ending.way == WayOut::Escape)
            session.Display().TapKeys({XK_Escape});
        if (ending.way == WayOut::RestartThenClose)
        {
            session.Display().TapKeys({XK_Escape});
            ASSERT_TRUE(screens.WaitForBuilt(built + 1));
        }
        if (ending.way != WayOut::Escape)
            session.Window().Close();
        ASSERT_TRUE(session.EndsCleanly());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RobustnessEnding, ::testing::ValuesIn(Endings));
