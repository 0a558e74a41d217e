#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "Navigation.hpp"
#include "ScreenCounter.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/Stopwatch.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

// A storm of keys: 5,000 random presses and releases on each screen, sent in bursts far faster than
// the frames. The game handles one event a frame, so each burst queues up and is worked off over the
// next seconds, while the test samples the window.

namespace
{
using namespace std::chrono_literals;

constexpr int StormEvents = 5000;
constexpr int BurstEvents = 1000;
constexpr std::uint32_t StormSeed = 20261214;
constexpr auto SampleEvery = 100ms;

// The keys a storm draws from: the screen's own keys first, then a few that it ignores. The storm stays
// on the screen under test: Escape, which ends the game on the menus and restarts a match, is never
// drawn; Return, which leaves a menu for the screen of its highlighted row, is pressed there only on
// the row that builds the same kind of screen afresh (see ScreenModel). A match ignores Return.
struct Storm
{
    const char* name;
    Place place;
    std::vector<unsigned long> keys;
};

const Storm Storms[] = {
    {"Menu", Place::Menu, {XK_Up, XK_Down, XK_Return, XK_Left, XK_Right, XK_w, XK_space, XK_Shift_L}},
    {"Options", Place::Options, {XK_Up, XK_Down, XK_Left, XK_Right, XK_Return, XK_s, XK_space, XK_Shift_L}},
    {"OnePlayerMatch", Place::OnePlayerMatch, {XK_Up, XK_Down, XK_w, XK_s, XK_Left, XK_Return, XK_space, XK_Shift_L}},
    {"TwoPlayerMatch", Place::TwoPlayerMatch, {XK_Up, XK_Down, XK_w, XK_s, XK_Left, XK_Return, XK_space, XK_Shift_L}},
};

// The screen under a storm, followed press by press: where the highlight of a menu is, and how many
// times the screen has been built again. Every press reaches the game, in order. Releases may not: the
// window library takes a release for a key repeat, and drops it, when a press of the same key is already
// waiting behind it, as happens within a burst; releases change nothing that is followed here.
class ScreenModel
{
public:
    explicit ScreenModel(Place place)
    {
        // The menu's buttons are 1 to 4 and Return on online (3) builds a fresh menu; the options rows are
        // 0 to 4 and Return on anti-aliasing (4) builds a fresh options screen. Both start on 1. A match
        // has no rows.
        if (place == Place::Menu)
            rows = {1, 4, 3};
        if (place == Place::Options)
            rows = {0, 5, 4};
    }

    /// \brief Whether a press keeps the game on this kind of screen.
    bool MayPress(unsigned long key) const
    {
        return key != XK_Return || !HasRows() || cursor == rows.rebuildOn;
    }

    /// \brief Follows a press.
    void Press(unsigned long key)
    {
        if (key == XK_Escape || (HasRows() && key == XK_Return))
        {
            ++rebuilds;
            cursor = FreshCursor;
        }
        if (HasRows() && (key == XK_Up || key == XK_Down))
        {
            const int step = key == XK_Up ? -1 : 1;
            cursor = rows.first + ((cursor - rows.first + step) % rows.count + rows.count) % rows.count;
        }
    }

    /// \brief Keys that build the screen afresh from where it is: on a match Escape, on a menu the moves to
    /// its rebuilding row and Return.
    std::vector<unsigned long> KeysToRebuild() const
    {
        if (!HasRows())
            return {XK_Escape};
        std::vector<unsigned long> keys(static_cast<std::size_t>((rows.rebuildOn - cursor + rows.count) % rows.count),
                                        XK_Down);
        keys.push_back(XK_Return);
        return keys;
    }

    /// \brief How many times the screen has been built again.
    std::size_t Rebuilds() const
    {
        return rebuilds;
    }

private:
    struct Rows
    {
        int first;
        int count;
        int rebuildOn;
    };

    static constexpr int FreshCursor = 1;

    bool HasRows() const
    {
        return rows.count > 0;
    }

    Rows rows{0, 0, 0};
    int cursor = FreshCursor;
    std::size_t rebuilds = 0;
};

// What is wrong with a capture of the screen under a storm; empty when nothing is.
std::string FaultIn(Place place, const sf::Image& shown)
{
    if (place == Place::Menu)
        return ScreenLooks::MenuHighlight(shown) ? "" : "the menu shows no single highlighted button";
    if (place == Place::Options)
        return ScreenLooks::OptionsCursor(shown)
                   ? ""
                   : "the options screen shows no single highlighted row, or a bar or value out of its range";
    const int height = FixtureAssets::Paddle.cellHeight;
    for (const int column : {ScreenLooks::LeftPaddleColumn, ScreenLooks::RightPaddleColumn})
    {
        const std::optional<ScreenLooks::Rows> rows = ScreenLooks::PaddleRows(shown, column);
        if (!rows)
            return "no paddle in column " + std::to_string(column);
        if (rows->first < ScreenLooks::PaddleHighestTop || rows->last >= ScreenLooks::PaddleLowestTop + height ||
            rows->last - rows->first + 1 > height)
            return "the paddle in column " + std::to_string(column) + " covers rows " + std::to_string(rows->first) +
                   " to " + std::to_string(rows->last);
    }
    return "";
}

// Waits until the game has built count screens, checking a capture of the window every SampleEvery on the
// way. A capture that shows a fault ends the wait and is kept as "storm-fault.png" in the game's directory.
::testing::AssertionResult WatchUntilBuilt(GameSession& session, const ScreenCounter& screens, Place place,
                                           std::size_t count, std::chrono::milliseconds timeout, int& samples)
{
    std::string fault;
    auto nextSample = std::chrono::steady_clock::now();
    const bool built = PollUntil(timeout, [&] {
        if (std::chrono::steady_clock::now() >= nextSample)
        {
            nextSample = std::chrono::steady_clock::now() + SampleEvery;
            const sf::Image shown = session.Window().Capture();
            ++samples;
            fault = FaultIn(place, shown);
            if (!fault.empty())
            {
                // Only a help in reading the failure: a frame that cannot be kept changes nothing.
                static_cast<void>(shown.saveToFile((session.Directory() / "storm-fault.png").string()));
                return true;
            }
        }
        return screens.Built() >= count;
    });
    if (!fault.empty())
        return ::testing::AssertionFailure() << "sample " << samples << ": " << fault << " (kept as storm-fault.png)";
    if (!built)
        return ::testing::AssertionFailure()
               << "the keys were not worked off: " << screens.Built() << " screens built, " << count << " awaited";
    return ::testing::AssertionSuccess();
}

// The paddle in column has left its start position, going down.
::testing::AssertionResult WaitForPaddleToGoDown(GameSession& session, int column)
{
    if (PollUntil(Patience, [&] {
            const std::optional<ScreenLooks::Rows> rows = ScreenLooks::PaddleRows(session.Window().Capture(), column);
            return rows && rows->first > ScreenLooks::PaddleStartTop;
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the paddle in column " << column << " does not go down";
}

// The screen still answers at once: a fresh screen shows, and a key moves its highlight or a paddle.
void ExpectAnswering(GameSession& session, Place place)
{
    switch (place)
    {
    case Place::Menu:
        ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
        session.Display().TapKeys({XK_Down});
        EXPECT_TRUE(session.Window().WaitForPixels(MenuShowing(2), Patience));
        break;
    case Place::Options:
        ASSERT_TRUE(session.Window().WaitForPixels(OptionsShowing({}), Patience));
        session.Display().TapKeys({XK_Down});
        EXPECT_TRUE(session.Window().WaitForPixels(OptionsShowing({2}), Patience));
        break;
    case Place::OnePlayerMatch:
    case Place::TwoPlayerMatch:
        ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));
        session.Display().PressKey(XK_Down);
        EXPECT_TRUE(WaitForPaddleToGoDown(session, ScreenLooks::LeftPaddleColumn));
        session.Display().ReleaseKey(XK_Down);
        if (place == Place::TwoPlayerMatch)
        {
            session.Display().PressKey(XK_s);
            EXPECT_TRUE(WaitForPaddleToGoDown(session, ScreenLooks::RightPaddleColumn));
            session.Display().ReleaseKey(XK_s);
        }
        break;
    }
}

// Names the case in the test's name.
void PrintTo(const Storm& storm, std::ostream* out)
{
    *out << storm.name;
}

class RobustnessStorm : public ::testing::TestWithParam<Storm>
{
};
}

TEST_P(RobustnessStorm, FiveThousandKeysLeaveTheScreenWorkingAndInRange)
{
    const Storm& storm = GetParam();
    GameSession session;
    const ScreenCounter screens(session);
    // Keys held between bursts must not repeat: every event that reaches the game is one the test sent.
    session.Display().SetAutoRepeat(false);
    const std::size_t built = ScreensToReach(storm.place);
    ASSERT_TRUE(StartOn(session, storm.place));
    ASSERT_TRUE(screens.WaitForBuilt(built));

    ScreenModel model(storm.place);
    std::mt19937 random(StormSeed);
    std::set<unsigned long> held;
    int samples = 0;
    const Stopwatch stopwatch;
    for (int sent = 0; sent < StormEvents;)
    {
        // A burst of random presses and releases: a drawn key is released if it is held, else pressed.
        const int burstEnd = sent + BurstEvents;
        while (sent < burstEnd)
        {
            const unsigned long key = storm.keys[random() % storm.keys.size()];
            if (held.erase(key) != 0)
                session.Display().ReleaseKey(key);
            else if (model.MayPress(key))
            {
                session.Display().PressKey(key);
                held.insert(key);
                model.Press(key);
            }
            else
                continue;
            ++sent;
        }
        for (const unsigned long key : held)
            session.Display().ReleaseKey(key);
        held.clear();
        // The burst ends with keys that build the screen afresh: once that has happened, every key before
        // them has been handled.
        const std::vector<unsigned long> rebuild = model.KeysToRebuild();
        for (const unsigned long key : rebuild)
            model.Press(key);
        session.Display().TapKeys(rebuild);
        // A key's press may bring its text as a second event.
        const auto workOff =
            std::chrono::duration_cast<std::chrono::milliseconds>(2 * BurstEvents * GameSession::FrameTime);
        ASSERT_TRUE(
            WatchUntilBuilt(session, screens, storm.place, built + model.Rebuilds(), workOff + Patience, samples))
            << "after " << sent << " keys";
    }
    std::cout << storm.name << ": " << StormEvents << " keys worked off in " << stopwatch.Elapsed() << ", "
              << model.Rebuilds() << " fresh screens, " << samples << " captures checked\n";

    // Every key was handled where it was meant for: no screen was built but those the model expects.
    EXPECT_EQ(screens.Built(), built + model.Rebuilds());
    ExpectAnswering(session, storm.place);
    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RobustnessStorm, ::testing::ValuesIn(Storms));
