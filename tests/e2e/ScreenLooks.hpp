#ifndef TAVORIN_TESTS_E2E_SCREENLOOKS_HPP
#define TAVORIN_TESTS_E2E_SCREENLOOKS_HPP

#include "GameWindow.hpp"

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <vector>

/// What each screen of the game looks like with the fixture pictures (FixtureAssets), in window
/// pixels: where the game places its buttons, rows and paddles, and how to read them back from a
/// captured window.
namespace ScreenLooks
{
/// The rows that a paddle may cover: its top stays within 35 to 390 and it is 50 pixels high.
constexpr int PaddleHighestRow = 35;
constexpr int PaddleLowestRow = 439;

/// The columns of window pixels through the middle of each paddle.
constexpr int LeftPaddleColumn = 10;
constexpr int RightPaddleColumn = 630;

/// A paddle's top row at the start of a match.
constexpr int PaddleStartTop = 215;

/// \brief The main menu with the highlight on button 1 (one player) to 4 (options): the background and
/// each button's centre in its highlighted or its normal look.
std::vector<ExpectedPixel> MenuShowing(int highlighted);

/// \brief A fresh options screen with the highlight on the row of the given cursor value (0 Back, 1 Controls,
/// 2 Music, 3 Sound, 4 Anti-aliasing): both volume bars full, the anti-aliasing level 8.
std::vector<ExpectedPixel> OptionsShowing(int cursor);

/// \brief A match as it starts: its background and both paddles at their start positions.
std::vector<ExpectedPixel> MatchShowing();

/// \brief The highlighted menu button (1 to 4) when the capture shows the menu with exactly one button
/// highlighted and the other three in their normal look.
std::optional<int> MenuHighlight(const sf::Image& window);

/// \brief The cursor value of the highlighted options row when the capture shows the options screen with
/// exactly one row highlighted, the others normal, each volume bar at one of its five levels and the
/// anti-aliasing value in a look that goes with the highlight.
std::optional<int> OptionsCursor(const sf::Image& window);

/// A run of rows of one pixel column.
struct Rows
{
    int first;
    int last;
};

/// \brief The first and the last row of the window column that show the paddle; none if no row does.
std::optional<Rows> PaddleRows(const sf::Image& window, int column);
}

#endif
