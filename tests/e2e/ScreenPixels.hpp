#ifndef TAVORIN_TESTS_E2E_SCREENPIXELS_HPP
#define TAVORIN_TESTS_E2E_SCREENPIXELS_HPP

#include "GameWindow.hpp"

#include <vector>

/// What the game's screens look like with the fixture pictures (FixtureAssets): a point of the
/// background that nothing covers, and the centre of each element in the colour of the cell
/// that it should show.
namespace ScreenPixels
{
/// \brief The main menu with the highlight on button 1 (one player), 2 (two players), 3 (online) or 4 (options).
std::vector<ExpectedPixel> MenuShowing(int highlighted);

/// \brief A new options screen (volumes full, anti-aliasing 8) with the highlight on row 1 (Controls),
/// 2 (Music), 3 (Sound), 4 (Anti-aliasing) or 0 (Back).
std::vector<ExpectedPixel> OptionsShowing(int highlighted);

/// \brief A new match: its background, and the left paddle at its start, which only a new match shows.
std::vector<ExpectedPixel> MatchStarting();

/// \brief A match whose left paddle has moved down from its start by more than 10 (and at most 60) pixels.
std::vector<ExpectedPixel> PaddleMovedDown();
}

#endif
