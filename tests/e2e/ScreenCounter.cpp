#include "ScreenCounter.hpp"

#include "testsupport/Poll.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"

#include <filesystem>

namespace
{
// How many times the game opens an effect file to load it: once to check its header, then the audio
// library once to find a reader for its format and once more to read it (measured: 3 for each effect).
constexpr std::size_t OpeningsPerLoad = 3;

std::string FileName(const FixtureAssets::Sound& sound)
{
    return std::filesystem::path(sound.path).filename().string();
}
}

ScreenCounter::ScreenCounter(const GameSession& session)
    : effects(session.Directory() / std::filesystem::path(FixtureAssets::Click.path).parent_path())
{
}

std::size_t ScreenCounter::Built() const
{
    return (effects.Openings(FileName(FixtureAssets::Click)) + effects.Openings(FileName(FixtureAssets::BeginSound))) /
           OpeningsPerLoad;
}

::testing::AssertionResult ScreenCounter::WaitForBuilt(std::size_t count, std::chrono::milliseconds timeout) const
{
    if (PollUntil(timeout, [&] { return Built() >= count; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Built() << " screens built, " << count << " awaited";
}
