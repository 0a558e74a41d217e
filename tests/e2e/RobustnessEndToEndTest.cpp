#include "GameSession.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"
#include "testsupport/process/FileOpenCounter.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using ScreenLooks::MatchShowing;
using ScreenLooks::MenuShowing;
using ScreenLooks::OptionsShowing;

constexpr auto Patience = GameSession::Patience;

// The game draws and handles one event per frame, at 60 frames a second.
constexpr auto FrameTime = std::chrono::microseconds(16667);

// The screens, as the player reaches them from the first menu.
enum class Place
{
    Menu,
    Options,
    OnePlayerMatch,
    TwoPlayerMatch
};

// Wall time since start, for the log.
std::string SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) + " s";
}

// How many times the game opens an effect file to load it: once to check its header, then the audio
// library once to find a reader for its format and once more to read it (measured: 3 for each effect).
constexpr std::size_t OpeningsPerLoad = 3;

// Every screen the game builds loads its effect file, and nothing else opens one: the menu and the
// options screen load the click, a match its begin sound. Their openings count the screens built; no
// other way shows that a screen was rebuilt when it looks as it did before.
std::size_t ScreensBuilt(const FileOpenCounter& effects)
{
    const auto openings = [&](const FixtureAssets::Sound& sound) {
        return effects.Openings(std::filesystem::path(sound.path).filename().string());
    };
    return (openings(FixtureAssets::Click) + openings(FixtureAssets::BeginSound)) / OpeningsPerLoad;
}

// Counts the openings of the game's effect files from here on.
FileOpenCounter WatchEffects(const GameSession& session)
{
    return FileOpenCounter(session.Directory() / std::filesystem::path(FixtureAssets::Click.path).parent_path());
}

::testing::AssertionResult WaitForScreensBuilt(const FileOpenCounter& effects, std::size_t count,
                                               std::chrono::milliseconds timeout = Patience)
{
    if (PollUntil(timeout, [&] { return ScreensBuilt(effects) >= count; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ScreensBuilt(effects) << " screens built, " << count << " awaited";
}

// Starts the game and takes it from its first menu to place, as a player would: the window is up, the
// screen shows and has loaded its effect. Gives the count of screens built up to there.
std::size_t StartOn(GameSession& session, const FileOpenCounter& effects, Place place)
{
    const std::size_t before = ScreensBuilt(effects);
    session.Start();
    std::vector<unsigned long> keys;
    std::vector<ExpectedPixel> shown;
    switch (place)
    {
    case Place::Menu:
        shown = MenuShowing(1);
        break;
    case Place::Options:
        keys = {XK_Up, XK_Return};  // Up wraps to the options button
        shown = OptionsShowing({});
        break;
    case Place::OnePlayerMatch:
        keys = {XK_Return};
        shown = MatchShowing();
        break;
    case Place::TwoPlayerMatch:
        keys = {XK_Down, XK_Return};
        shown = MatchShowing();
        break;
    }
    session.Display().TapKeys(keys);
    const std::size_t built = before + (place == Place::Menu ? 1 : 2);
    EXPECT_TRUE(session.Window().WaitForPixels(shown, Patience));
    EXPECT_TRUE(WaitForScreensBuilt(effects, built));
    return built;
}

// ---------------------------------------------------------------------------------------------
// Ending the game: 200 ends, spread over every screen and both ways out.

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
};

// 200 ends in all.
const Ending Endings[] = {
    {"EscapeOnTheMenu", Place::Menu, WayOut::Escape, 34},
    {"CloseOnTheMenu", Place::Menu, WayOut::CloseWindow, 34},
    {"EscapeOnTheOptions", Place::Options, WayOut::Escape, 33},
    {"CloseOnTheOptions", Place::Options, WayOut::CloseWindow, 33},
    {"CloseOnAOnePlayerMatch", Place::OnePlayerMatch, WayOut::RestartThenClose, 33},
    {"CloseOnATwoPlayerMatch", Place::TwoPlayerMatch, WayOut::RestartThenClose, 33},
};

// Names the case in the test's name.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class RobustnessEnding : public ::testing::TestWithParam<Ending>
{
};

TEST_P(RobustnessEnding, EndsWithStatusZeroEveryTime)
{
    const Ending& ending = GetParam();
    GameSession session;
    const FileOpenCounter effects = WatchEffects(session);
    for (int run = 1; run <= ending.runs; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::size_t built = StartOn(session, effects, ending.place);
        if (ending.way == WayOut::Escape)
            session.Display().TapKeys({XK_Escape});
        if (ending.way == WayOut::RestartThenClose)
        {
            session.Display().TapKeys({XK_Escape});
            ASSERT_TRUE(WaitForScreensBuilt(effects, built + 1));
        }
        if (ending.way != WayOut::Escape)
            session.Window().Close();
        EXPECT_TRUE(session.EndsCleanly());
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RobustnessEnding, ::testing::ValuesIn(Endings));

// ---------------------------------------------------------------------------------------------
// A storm of keys: 5,000 random presses and releases on each screen, sent in bursts far faster than
// the frames. The game handles one event a frame, so each burst queues up and is worked off over the
// next seconds, while the test samples the window.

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
::testing::AssertionResult WatchUntilBuilt(GameSession& session, const FileOpenCounter& effects, Place place,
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
                shown.saveToFile((session.Directory() / "storm-fault.png").string());
                return true;
            }
        }
        return ScreensBuilt(effects) >= count;
    });
    if (!fault.empty())
        return ::testing::AssertionFailure() << "sample " << samples << ": " << fault << " (kept as storm-fault.png)";
    if (!built)
        return ::testing::AssertionFailure() << "the keys were not worked off: " << ScreensBuilt(effects)
                                             << " screens built, " << count << " awaited";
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

TEST_P(RobustnessStorm, FiveThousandKeysLeaveTheScreenWorkingAndInRange)
{
    const Storm& storm = GetParam();
    GameSession session;
    const FileOpenCounter effects = WatchEffects(session);
    // Keys held between bursts must not repeat: every event that reaches the game is one the test sent.
    session.Display().SetAutoRepeat(false);
    const std::size_t built = StartOn(session, effects, storm.place);
    ASSERT_FALSE(HasFailure());

    ScreenModel model(storm.place);
    std::mt19937 random(StormSeed);
    std::set<unsigned long> held;
    int samples = 0;
    const auto started = std::chrono::steady_clock::now();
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
        const auto workOff = std::chrono::duration_cast<std::chrono::milliseconds>(2 * BurstEvents * FrameTime);
        ASSERT_TRUE(
            WatchUntilBuilt(session, effects, storm.place, built + model.Rebuilds(), workOff + Patience, samples))
            << "after " << sent << " keys";
    }
    std::cout << storm.name << ": " << StormEvents << " keys worked off in " << SecondsSince(started) << ", "
              << model.Rebuilds() << " fresh screens, " << samples << " captures checked\n";

    // Every key was handled where it was meant for: no screen was built but those the model expects.
    EXPECT_EQ(ScreensBuilt(effects), built + model.Rebuilds());
    ExpectAnswering(session, storm.place);
    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RobustnessStorm, ::testing::ValuesIn(Storms));

// ---------------------------------------------------------------------------------------------
// Soak: 500 menu-options round trips, then 500 match restarts, in one run of the game. Every screen
// change destroys a screen with its music thread and sound objects, then builds the next screen and
// loads its files again.

constexpr int SoakRounds = 500;
constexpr int SoakBatch = 50;
constexpr int SoakSettledRound = 100;
// What the game may grow between round SoakSettledRound and the last one: far less than what one
// leaked screen a round would add over 400 rounds.
constexpr std::size_t SoakGrowthKilobytes = 1024;

// Keys for one round trip: Up wraps the menu's highlight to options and Return opens them; on the
// options screen Up wraps from Controls to Back and Return goes back to a fresh menu.
const std::vector<unsigned long> RoundTrip = {XK_Up, XK_Return, XK_Up, XK_Return};

// What the game holds after a round of a soak.
struct SoakPoint
{
    int round;
    ProcessResources resources;
};

std::string Describe(const ProcessResources& resources)
{
    return std::to_string(resources.residentKilobytes) + " kB resident, " + std::to_string(resources.threads) +
           " threads, " + std::to_string(resources.fileDescriptors) + " file descriptors";
}

// What the game holds once its screen is fully built: as many threads (the music's among them) and file
// descriptors as at the start, read as soon as it has that many. The counts of a game that leaks them
// never come back; then the last reading is given.
ProcessResources Settled(GameSession& session, const ProcessResources& start)
{
    ProcessResources now;
    PollUntil(Patience, [&] {
        now = ProcessResources::Of(session.Game().Id());
        return now.threads == start.threads && now.fileDescriptors == start.fileDescriptors;
    });
    return now;
}

// Repeats a round of keys that builds screensPerRound screens, SoakBatch rounds per burst, and reads what
// the game holds after SoakSettledRound rounds and after the last. Each burst is worked off before the next
// is sent.
std::vector<SoakPoint> Soak(GameSession& session, const FileOpenCounter& effects,
                            const std::vector<unsigned long>& roundKeys, std::size_t screensPerRound,
                            const ProcessResources& start)
{
    std::vector<SoakPoint> points;
    std::vector<unsigned long> batch;
    for (int round = 0; round < SoakBatch; ++round)
        batch.insert(batch.end(), roundKeys.begin(), roundKeys.end());
    // A tap is a press, its text and its release: at most three frames.
    const auto workOff =
        std::chrono::duration_cast<std::chrono::milliseconds>(static_cast<int>(3 * batch.size()) * FrameTime);
    std::size_t built = ScreensBuilt(effects);
    for (int round = SoakBatch; round <= SoakRounds; round += SoakBatch)
    {
        session.Display().TapKeys(batch);
        built += SoakBatch * screensPerRound;
        EXPECT_TRUE(WaitForScreensBuilt(effects, built, workOff + Patience)) << "round " << round;
        if (::testing::Test::HasFailure())
            return points;
        if (round == SoakSettledRound || round == SoakRounds)
            points.push_back({round, Settled(session, start)});
    }
    EXPECT_EQ(ScreensBuilt(effects), built);
    return points;
}

// The threads and file descriptors of the start are back after the first and the last point, and memory
// grows by less than SoakGrowthKilobytes from the one to the other.
void ExpectNoLeak(const ProcessResources& start, const std::vector<SoakPoint>& points)
{
    ASSERT_EQ(points.size(), 2U);
    for (const SoakPoint& point : points)
    {
        std::cout << "  after round " << point.round << ": " << Describe(point.resources) << "\n";
        EXPECT_EQ(point.resources.threads, start.threads) << "round " << point.round;
        EXPECT_EQ(point.resources.fileDescriptors, start.fileDescriptors) << "round " << point.round;
    }
    EXPECT_LT(points[1].resources.residentKilobytes, points[0].resources.residentKilobytes + SoakGrowthKilobytes);
}

TEST(RobustnessSoak, FiveHundredRoundTripsAndRestartsLeakNothing)
{
    GameSession session;
    const FileOpenCounter effects = WatchEffects(session);
    StartOn(session, effects, Place::Menu);
    ASSERT_FALSE(HasFailure());
    // The first menu's pixels show once it is fully built.
    const ProcessResources onMenu = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first menu: " << Describe(onMenu) << "\n";
    auto started = std::chrono::steady_clock::now();
    const std::vector<SoakPoint> trips = Soak(session, effects, RoundTrip, 2, onMenu);
    std::cout << SoakRounds << " menu-options round trips in " << SecondsSince(started) << "\n";
    ExpectNoLeak(onMenu, trips);
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    ASSERT_FALSE(HasFailure());

    session.Display().TapKeys({XK_Return});
    ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));
    const ProcessResources onMatch = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first match: " << Describe(onMatch) << "\n";
    started = std::chrono::steady_clock::now();
    const std::vector<SoakPoint> restarts = Soak(session, effects, {XK_Escape}, 1, onMatch);
    std::cout << SoakRounds << " match restarts in " << SecondsSince(started) << "\n";
    ExpectNoLeak(onMatch, restarts);
    ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}
}
