#ifndef TAVORIN_TESTS_E2E_SCREENCOUNTER_HPP
#define TAVORIN_TESTS_E2E_SCREENCOUNTER_HPP

#include "GameSession.hpp"
#include "testsupport/process/FileOpenCounter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>

/// Counts the screens that the game builds from the counter's making on, by the loads of their effect
/// files: every screen loads its effect file, and nothing else opens one (the menu and the options
/// screen load the click, a match its begin sound). No other way shows that a screen was built again
/// when it looks as it did before.
///
/// A load opens its file several times (the game's own check of it, then the audio library, as often
/// as the library's series takes), so the counter first learns how many from the game itself: it starts
/// the game once to its first screen, the menu, which loads the click once, and ends it again.
class ScreenCounter
{
public:
    /// \brief Learns the openings of one load from a run of the game in the session, then starts counting
    /// the screens of the game's later runs there; the game must not be running.
    explicit ScreenCounter(GameSession& session);

    /// \brief The screens built so far.
    std::size_t Built() const;

    /// \brief Waits until count screens have been built.
    ::testing::AssertionResult WaitForBuilt(std::size_t count,
                                            std::chrono::milliseconds timeout = GameSession::Patience) const;

private:
    FileOpenCounter effects;
    std::size_t openingsPerLoad;
    std::size_t learningOpenings;
};

#endif
