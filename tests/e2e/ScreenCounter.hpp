#ifndef TAVORIN_TESTS_E2E_SCREENCOUNTER_HPP
#define TAVORIN_TESTS_E2E_SCREENCOUNTER_HPP

#include "GameSession.hpp"
#include "testsupport/process/FileOpenCounter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>

/// Counts the screens that the game builds from the counter's making on, by the openings of their
/// effect files: every screen loads its effect file, and nothing else opens one (the menu and the
/// options screen load the click, a match its begin sound). No other way shows that a screen was
/// built again when it looks as it did before.
class ScreenCounter
{
public:
    /// \brief Starts counting the screens of the game in the session's directory.
    explicit ScreenCounter(const GameSession& session);

    /// \brief The screens built so far.
    std::size_t Built() const;

    /// \brief Waits until count screens have been built.
    ::testing::AssertionResult WaitForBuilt(std::size_t count,
                                            std::chrono::milliseconds timeout = GameSession::Patience) const;

private:
    FileOpenCounter effects;
};

#endif
