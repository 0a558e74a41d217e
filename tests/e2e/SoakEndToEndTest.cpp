#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "LinuxOnlyTest.hpp"
#include "Navigation.hpp"
#include "ScreenCounter.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/Stopwatch.hpp"
#include "testsupport/process/HeapInUse.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Soak: 500 menu-options round trips, then 500 match restarts, in one run of the game. Every screen
// change destroys a screen with its music thread and sound objects, then builds the next screen and
// loads its files again.

namespace
{
constexpr int SoakRounds = 500;
constexpr int SoakBatch = 50;
constexpr int SoakSettledRound = 100;
// Memory is read after every burst from round SoakSettledRound on, and judged by the growth that a steady
// leak would give: the median step from one reading to the next, times the number of steps. A leak with
// the screens adds to every step; what a library renews now and then adds to a few, whatever the screens:
// while drawing, Mesa's software renderer takes a fresh 1 MiB buffer now and then while the old one is
// still in use, once after about a minute of frames in Mesa 25 (Debian 13), and up to three times in the
// first two and a half minutes in Mesa 26 (Debian testing), even on a menu left alone. Each adds 1028 kB
// of resident memory once; each later buffer takes the place of one before.
// What resident memory may grow: far less than what one leaked screen a round would add over 400 rounds.
constexpr long long SoakGrowthKilobytes = 1024;
// What the heap may grow. Resident memory misses a small leak: the blocks leaked first fill the free space
// that the heap keeps resident anyway (some 3 MB), so a menu's worth of bytes (about 2 kB) leaked every
// round shows in no reading of it, while the heap grows by some 800 kB.
constexpr long long SoakHeapGrowthKilobytes = 64;

// Keys for one round trip: Up wraps the menu's highlight to options and Return opens them; on the
// options screen Up wraps from Controls to Back and Return goes back to a fresh menu.
const std::vector<unsigned long> RoundTrip = {XK_Up, XK_Return, XK_Up, XK_Return};

// What the game holds after a round of a soak.
struct SoakPoint
{
    int round;
    ProcessResources resources;
    std::size_t heapKilobytes;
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

// What the game holds on its heap once it is quiet: three readings in a row that agree, or none. A screen
// that has just been built fills its music's stream buffers (some 170 kB each) for a while after all its
// threads are there, and a reading taken meanwhile would count them or not by chance.
std::optional<std::size_t> SettledHeapKilobytes(const HeapInUse& heap)
{
    std::optional<std::size_t> last;
    int agreeing = 0;
    const bool settled = PollUntil(
        Patience,
        [&] {
            const std::optional<std::size_t> now = heap.Read(Patience);
            agreeing = now && now == last ? agreeing + 1 : 0;
            last = now;
            return agreeing == 2;
        },
        std::chrono::milliseconds(20));
    if (!settled)
        return std::nullopt;
    return *last / 1024;
}

// Repeats a round of keys that builds screensPerRound screens, SoakBatch rounds per burst, and reads what
// the game holds after every burst from SoakSettledRound rounds on. Each burst is worked off before the next
// is sent.
std::vector<SoakPoint> Soak(GameSession& session, const ScreenCounter& screens, const HeapInUse& heap,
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
        if (round < SoakSettledRound)
            continue;
        const ProcessResources resources = Settled(session, start);
        const std::optional<std::size_t> heapKilobytes = SettledHeapKilobytes(heap);
        EXPECT_TRUE(heapKilobytes) << "the game's heap did not settle after round " << round;
        if (!heapKilobytes)
            return points;
        points.push_back({round, resources, *heapKilobytes});
    }
    EXPECT_EQ(screens.Built(), built);
    return points;
}

// How much a steady leak would have grown the readings: their median step, once for every step.
long long SteadyGrowth(const std::vector<std::size_t>& readings)
{
    std::vector<long long> steps;
    for (std::size_t reading = 1; reading < readings.size(); ++reading)
        steps.push_back(static_cast<long long>(readings[reading]) - static_cast<long long>(readings[reading - 1]));
    const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle * static_cast<long long>(steps.size());
}

// The threads and file descriptors of the start are back at every point, and at its steady pace resident
// memory grows by less than SoakGrowthKilobytes and the heap by less than SoakHeapGrowthKilobytes.
void ExpectNoLeak(const ProcessResources& start, const std::vector<SoakPoint>& points)
{
    ASSERT_EQ(points.size(), static_cast<std::size_t>((SoakRounds - SoakSettledRound) / SoakBatch + 1));
    std::vector<std::size_t> resident;
    std::vector<std::size_t> heap;
    for (const SoakPoint& point : points)
    {
        std::cout << "  after round " << point.round << ": " << Describe(point.resources) << ", " << point.heapKilobytes
                  << " kB on the heap\n";
        EXPECT_EQ(point.resources.threads, start.threads) << "round " << point.round;
        EXPECT_EQ(point.resources.fileDescriptors, start.fileDescriptors) << "round " << point.round;
        resident.push_back(point.resources.residentKilobytes);
        heap.push_back(point.heapKilobytes);
    }
    EXPECT_LT(SteadyGrowth(resident), SoakGrowthKilobytes) << "kB more resident memory";
    EXPECT_LT(SteadyGrowth(heap), SoakHeapGrowthKilobytes) << "kB more on the heap";
}
}

class RobustnessSoak : public LinuxOnlyTest
{
protected:
    RobustnessSoak()
        : LinuxOnlyTest("the heap of the C library, read by an agent loaded with LD_PRELOAD", Sees::ThisBuildTree)
    {
    }
};

TEST_F(RobustnessSoak, FiveHundredRoundTripsAndRestartsLeakNothing)
{
    GameSession session;
    const ScreenCounter screens(session);
    const HeapInUse heap(session.Directory());
    session.Start(heap.Environment());
    ASSERT_TRUE(GoFromMenu(session, Place::Menu));
    ASSERT_TRUE(screens.WaitForBuilt(ScreensToReach(Place::Menu)));
    // The first menu's pixels show once it is fully built.
    const ProcessResources onMenu = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first menu: " << Describe(onMenu) << "\n";
    const Stopwatch tripsTime;
    const std::vector<SoakPoint> trips = Soak(session, screens, heap, RoundTrip, 2, onMenu);
    std::cout << SoakRounds << " menu-options round trips in " << tripsTime.Elapsed() << "\n";
    ExpectNoLeak(onMenu, trips);
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(GoFromMenu(session, Place::OnePlayerMatch));
    const ProcessResources onMatch = ProcessResources::Of(session.Game().Id());
    std::cout << "on the first match: " << Describe(onMatch) << "\n";
    const Stopwatch restartsTime;
    const std::vector<SoakPoint> restarts = Soak(session, screens, heap, {XK_Escape}, 1, onMatch);
    std::cout << SoakRounds << " match restarts in " << restartsTime.Elapsed() << "\n";
    ExpectNoLeak(onMatch, restarts);
    ASSERT_TRUE(session.Window().WaitForPixels(MatchShowing(), Patience));

    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}
