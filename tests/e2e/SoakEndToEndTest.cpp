#include "GameSession.hpp"
#include "Navigation.hpp"
#include "ScreenCounter.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/Stopwatch.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

// Soak: 500 menu-options round trips, then 500 match restarts, in one run of the game. Every screen
// change destroys a screen with its music thread and sound objects, then builds the next screen and
// loads its files again.

namespace
{
using ScreenLooks::MatchShowing;
using ScreenLooks::MenuShowing;

constexpr auto Patience = GameSession::Patience;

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
std::vector<SoakPoint> Soak(GameSession& session, const ScreenCounter& screens,
                            const std::vector<unsigned long>& roundKeys, std::size_t screensPerRound,
                            const ProcessResources& start)
{
    std::vector<SoakPoint> points;
    std::vector<unsigned long> batch;
    for (int round = 0; round < SoakBatch; ++round)
        batch.insert(batch.end(), roundKeys.begin(), roundKeys.end());
    // A tap is a press, its text and its release: at most three frames.
    const auto workOff = std::chrono::duration_cast<std::chrono::milliseconds>(static_cast<int>(3 * batch.size()) *
                                                                               GameSession::FrameTime);
    std::size_t built = screens.Built();
    for (int round = SoakBatch; round <= SoakRounds; round += SoakBatch)
    {
        session.Display().TapKeys(batch);
        built += SoakBatch * screensPerRound;
        EXPECT_TRUE(screens.WaitForBuilt(built, workOff + Patience)) << "round " << round;
        if (::testing::Test::HasFailure())
            return points;
        if (round == SoakSettledRound || round == SoakRounds)
            points.push_back({round, Settled(session, start)});
    }
    EXPECT_EQ(screens.Built(), built);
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
}

TEST(RobustnessSoak, FiveHundredRoundTripsAndRestartsLeakNothing)
{
    GameSession session;
    const ScreenCounter screens(session);
    ASSERT_TRUE(StartOn(session, Place::Menu));
    ASSERT_TRUE(screens.WaitForBuilt(ScreensToReach(Place::Menu)));
    // The first menu's pixels show once it is fully built.
    const ProcessResources onMenu = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first menu: " << Describe(onMenu) << "\n";
    const Stopwatch tripsTime;
    const std::vector<SoakPoint> trips = Soak(session, screens, RoundTrip, 2, onMenu);
    std::cout << SoakRounds << " menu-options round trips in " << tripsTime.Elapsed() << "\n";
    ExpectNoLeak(onMenu, trips);
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(GoFromMenu(session, Place::OnePlayerMatch));
    const ProcessResources onMatch = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first match: " << Describe(onMatch) << "\n";
    const Stopwatch restartsTime;
    const std::vector<SoakPoint> restarts = Soak(session, screens, {XK_Escape}, 1, onMatch);
    std::cout << SoakRounds << " match restarts in " << restartsTime.Elapsed() << "\n";
    ExpectNoLeak(onMatch, restarts);
    ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}
