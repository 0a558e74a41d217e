#ifndef TAVORIN_TESTS_E2E_NAVIGATION_HPP
#define TAVORIN_TESTS_E2E_NAVIGATION_HPP

#include "testsupport/display/GameWindow.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

class GameSession;

/// The screens of the game, as the player reaches them from the first menu.
enum class Place
{
    Menu,
    Options,
    OnePlayerMatch,
    TwoPlayerMatch
};

/// \brief What the place shows as the player reaches it: a fresh screen, its first row highlighted.
std::vector<ExpectedPixel> FreshLook(Place place);

/// \brief How many screens the game has built when it has come from its start to the place: the first menu,
/// and the place if it is another screen.
std::size_t ScreensToReach(Place place);

/// \brief Takes the game from a fresh menu to the place with the keys a player would press, and waits until the
/// place shows.
::testing::AssertionResult GoFromMenu(GameSession& session, Place place);

/// \brief Taps the key once the clicks before it have come through, and waits until the screen shows the look
/// and the key's own click has been heard.
::testing::AssertionResult MoveWithAClick(GameSession& session, unsigned long key,
                                          const std::vector<ExpectedPixel>& look);

/// \brief Starts the game, waits for its first menu and goes on to the place (GoFromMenu).
::testing::AssertionResult StartOn(GameSession& session, Place place);

#endif
