/*
 * Turns openings of the effect files into a number of screens. The constructor runs the game once
 * to its menu and keeps two figures from that run: the click's openings as the divisor, the
 * openings of both files as the baseline. Built applies them to the current total, and
 * WaitForBuilt polls Built.
 */
#include "ScreenCounter.hpp"

#include "Navigation.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
std::string FileName(const FixtureAssets::Sound& sound)
{
    return std::filesystem::path(sound.path).filename().string();
}

// The openings of both effect files so far.
std::size_t EffectOpenings(const FileOpenCounter& effects)
{
    return effects.Openings(FileName(FixtureAssets::Click)) + effects.Openings(FileName(FixtureAssets::BeginSound));
}
}

ScreenCounter::ScreenCounter(GameSession& session)
    : effects(session.Directory() / std::filesystem::path(FixtureAssets::Click.path).parent_path())
{
    session.Start();
    const ::testing::AssertionResult onMenu = GoFromMenu(session, Place::Menu);
    // The menu loads its click before it draws its first frame.
    openingsPerLoad = effects.Openings(FileName(FixtureAssets::Click));
    session.Window().Close();
    const std::string ending = session.Game().WaitForExit(GameSession::Patience);
    // Checked only after the game has ended, so a failed start still closes it. Zero openings must
    // throw, as Built divides by them.
    if (!onMenu || openingsPerLoad == 0 || ending != "exit status 0")
        throw std::runtime_error(
            "the game's first menu, to learn how often a load opens its file: " + std::string(onMenu.message()) + "; " +
            std::to_string(openingsPerLoad) + " openings; " + ending);
    learningOpenings = EffectOpenings(effects);
}

std::size_t ScreenCounter::Built() const
{
    // Whole division leaves out a load still under way: with 3 openings per load and a baseline of
    // 3, a total of 8 gives 5 / 3 = 1.
    return (EffectOpenings(effects) - learningOpenings) / openingsPerLoad;
}

::testing::AssertionResult ScreenCounter::WaitForBuilt(std::size_t count, std::chrono::milliseconds timeout) const
{
    if (PollUntil(timeout, [&] { return Built() >= count; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Built() << " screens built, " << count << " awaited";
}
