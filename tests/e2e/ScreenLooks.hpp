#ifndef TAVORIN_TESTS_E2E_SCREENLOOKS_HPP
#define TAVORIN_TESTS_E2E_SCREENLOOKS_HPP

#include "GameWindow.hpp"

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <vector>

namespace FixtureAssets
{
struct Picture;
}

/// What each screen of the game looks like, in window pixels: where the game places its buttons, rows,
/// paddles and ball, the pixels that tell its screens apart with the fixture pictures (FixtureAssets), and
/// how to read them back from a captured window.
namespace ScreenLooks
{
/// The columns of window pixels through the middle of each paddle.
constexpr int LeftPaddleColumn = 10;
constexpr int RightPaddleColumn = 630;

/// A paddle's top row at the start of a match, and at the top and the bottom of its course, which it
/// crosses in steps of 2 from the start.
constexpr int PaddleStartTop = 215;
constexpr int PaddleHighestTop = 35;
constexpr int PaddleLowestTop = 389;

/// The ball's top-left corner at the start of a match.
constexpr int BallStartLeft = 320;
constexpr int BallStartTop = 240;

/// One cell of a picture as a screen draws it: at whole pixels and scale 1, so the window shows the cell
/// pixel for pixel. FixtureAssets names the pictures by the paths that the game reads.
struct Placed
{
    const FixtureAssets::Picture* picture;
    int column;
    int left;
    int top;
};

/// What the options screen shows: the cursor value of the highlighted row (0 Back, 1 Controls, 2 Music,
/// 3 Sound, 4 Anti-aliasing), the anti-aliasing value's column (0 level 8, 1 level 16) and the columns of
/// the music and the sound bars (0 to 4 for rising volume). The defaults are a fresh screen's.
struct OptionsLook
{
    int cursor = 1;
    int antialiasingColumn = 0;
    int musicBarColumn = 4;
    int soundBarColumn = 4;
};

/// \brief The main menu's buttons with the highlight on button 1 (one player) to 4 (options).
std::vector<Placed> MenuElements(int highlighted);

/// \brief The options screen's rows, anti-aliasing value and volume bars in the given look.
std::vector<Placed> OptionsElements(const OptionsLook& look);

/// \brief Both paddles of a match at their start; the ball is left out, as it flies off at once.
std::vector<Placed> MatchStartElements();

/// \brief The main menu with the highlight on button 1 (one player) to 4 (options): the background and
/// each button's centre in its highlighted or its normal look.
std::vector<ExpectedPixel> MenuShowing(int highlighted);

/// \brief The options screen in the given look: the background and the centre of every element.
std::vector<ExpectedPixel> OptionsShowing(const OptionsLook& look);

/// \brief A match as it starts: its background and both paddles at their start positions, whole.
std::vector<ExpectedPixel> MatchShowing();

/// \brief A match as it starts, on its left side: its background and the left paddle at its start, whole. In
/// one-player mode the computer may move the right paddle at once when the ball starts at an angle.
std::vector<ExpectedPixel> MatchLeftSideShowing();

/// \brief The left paddle moved down from its start by more than 10 and at most 60 pixels.
std::vector<ExpectedPixel> LeftPaddleMovedDown();

/// \brief A paddle with its top row at top, in the paddle's column given: its first and its last row, and
/// the match background just outside them.
std::vector<ExpectedPixel> PaddleAt(int column, int top);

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
