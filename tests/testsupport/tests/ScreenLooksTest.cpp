/*
 * Paints frames in memory and checks that they are recognised when right and refused when slightly
 * wrong. Frame composes a picture from placed elements, and Tint can then spoil a single pixel of
 * it. The result goes both to a reader such as MenuHighlight, which must find the state by itself,
 * and to FrameShows, which compares the frame with a look that the test names.
 */
#include "series/SfmlSeries.hpp"
#include "testsupport/display/GameWindow.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/fixture/ScreenLooks.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The screens' looks read back from made-up frames, drawn here cell by cell as the game draws the fixture
// pictures: a fault in the reading could let an end-to-end test see a screen that the game never showed.

namespace
{
using FixtureAssets::Picture;
using ScreenLooks::Placed;

constexpr unsigned WindowWidth = 640;
constexpr unsigned WindowHeight = 480;

// The background with each element's cell drawn over it, pixel for pixel.
sf::Image Frame(const Picture& background, const std::vector<Placed>& elements)
{
    // Each cell is a single colour, so the background is a plain fill and an element a filled
    // rectangle. Later elements cover earlier ones where they overlap. Elements must lie wholly
    // inside the window: a negative coordinate would become a huge unsigned one.
    sf::Image frame;
    ResizeImage(frame, {WindowWidth, WindowHeight}, background.cells[0]);
    for (const Placed& element : elements)
        for (int y = 0; y < element.picture->cellHeight; ++y)
            for (int x = 0; x < element.picture->cellWidth; ++x)
                SetPixelAt(frame, {static_cast<unsigned>(element.left + x), static_cast<unsigned>(element.top + y)},
                           element.picture->cells[static_cast<std::size_t>(element.column)]);
    return frame;
}

// Changes each channel of the pixel at the centre of the element by step.
void Tint(sf::Image& frame, const Placed& element, int step)
{
    const unsigned x = static_cast<unsigned>(element.left + element.picture->cellWidth / 2);
    const unsigned y = static_cast<unsigned>(element.top + element.picture->cellHeight / 2);
    const sf::Color shown = PixelAt(frame, {x, y});
    // Moves each channel towards the far end of its range, so that no step up to 128 wraps around:
    // with step 3, 255 becomes 252 and 0 becomes 3. The difference is then exactly the step.
    const auto shifted = [step](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel > 127 ? channel - step : channel + step);
    };
    SetPixelAt(frame, {x, y}, sf::Color(shifted(shown.r), shifted(shown.g), shifted(shown.b)));
}
}

TEST(ScreenLooks, EachMenuHighlightIsReadBackAndToldApartFromTheOthers)
{
    for (int highlighted = 1; highlighted <= 4; ++highlighted)
    {
        SCOPED_TRACE("button " + std::to_string(highlighted));
        const sf::Image frame = Frame(FixtureAssets::MenuBackground, ScreenLooks::MenuElements(highlighted));
        EXPECT_EQ(ScreenLooks::MenuHighlight(frame), highlighted);
        // Holds for one look only: in the frame with button 2 highlighted, MenuShowing(2) must
        // match and 1, 3 and 4 must not.
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(FrameShows(frame, ScreenLooks::MenuShowing(other)), other == highlighted) << "button " << other;
        EXPECT_FALSE(FrameShows(frame, ScreenLooks::OptionsShowing({})));
    }
}

TEST(ScreenLooks, AMenuFrameOffByOnePixelOrWithTwoHighlightsIsNoMenu)
{
    struct Case
    {
        const char* what;
        int tint;  // by how much the centre of button 3 is off in every channel
        std::optional<int> read;
    };
    // The tolerance lies between the last two cases: a channel off by 3 still reads as button 2,
    // one off by 4 makes the whole frame unreadable, though only one pixel differs.
    const Case cases[] = {
        {"exact", 0, 2},
        {"off by the renderer's rounding", 3, 2},
        {"off by one more", 4, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sf::Image frame = Frame(FixtureAssets::MenuBackground, ScreenLooks::MenuElements(2));
        Tint(frame, ScreenLooks::MenuElements(2)[2], c.tint);
        EXPECT_EQ(ScreenLooks::MenuHighlight(frame), c.read);
        EXPECT_EQ(FrameShows(frame, ScreenLooks::MenuShowing(2)), c.read.has_value());
    }

    // Index 3 is button 4, so its second cell shows a highlight beside that of button 2, and no
    // single answer is left.
    std::vector<Placed> twoHighlighted = ScreenLooks::MenuElements(2);
    twoHighlighted[3].column = 1;
    EXPECT_FALSE(ScreenLooks::MenuHighlight(Frame(FixtureAssets::MenuBackground, twoHighlighted)));
    // The buttons are right here, but they stand on the match's background, which must count as
    // well.
    EXPECT_FALSE(ScreenLooks::MenuHighlight(Frame(FixtureAssets::MatchBackground, ScreenLooks::MenuElements(2))));
    EXPECT_FALSE(ScreenLooks::MenuHighlight(sf::Image())) << "a window that has gone";
}

TEST(ScreenLooks, OptionsCursorIsReadOnlyWithBarsAndValueInAWorkingLook)
{
    struct Case
    {
        const char* what;
        ScreenLooks::OptionsLook look;
        std::optional<int> cursor;
    };
    // The first number of a look is the cursor's row, the one read back. A second number of 1 is
    // accepted with the cursor on row 4 but not on row 2, so the last case has no cursor to read.
    const Case cases[] = {
        {"fresh", {}, 1},
        {"on Back", {0, 0, 4, 4}, 0},
        {"on anti-aliasing at level 16, volumes low", {4, 1, 0, 1}, 4},
        {"level 16 shown off its row", {2, 1, 4, 4}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<Placed> elements = ScreenLooks::OptionsElements(c.look);
        sf::Image frame = Frame(FixtureAssets::MenuBackground, elements);
        EXPECT_EQ(ScreenLooks::OptionsCursor(frame), c.cursor);
        // Holds in the last case too: FrameShows only compares with the look it is given, while
        // OptionsCursor also demands a combination that works.
        EXPECT_TRUE(FrameShows(frame, ScreenLooks::OptionsShowing(c.look)));
        EXPECT_FALSE(FrameShows(frame, ScreenLooks::MenuShowing(1)));
        // The sound bar's last element, one pixel off: the look is broken.
        Tint(frame, elements.back(), 4);
        // A step of 4 is just past the tolerance, so both ways of reading must now refuse a frame
        // they were tested on before.
        EXPECT_FALSE(ScreenLooks::OptionsCursor(frame));
        EXPECT_FALSE(FrameShows(frame, ScreenLooks::OptionsShowing(c.look)));
    }
}

TEST(ScreenLooks, PaddleRowsAreTheRowsThatShowThePaddle)
{
    const sf::Image start = Frame(FixtureAssets::MatchBackground, ScreenLooks::MatchStartElements());
    EXPECT_TRUE(FrameShows(start, ScreenLooks::MatchShowing()));
    const int height = FixtureAssets::Paddle.cellHeight;
    for (const int column : {ScreenLooks::LeftPaddleColumn, ScreenLooks::RightPaddleColumn})
    {
        const std::optional<ScreenLooks::Rows> rows = ScreenLooks::PaddleRows(start, column);
        // The rows are dereferenced below, so the test must stop if there are none.
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->first, ScreenLooks::PaddleStartTop);
        // The last row is inclusive: a paddle 60 rows high with its top at 200 would end at 259,
        // not 260.
        EXPECT_EQ(rows->last, ScreenLooks::PaddleStartTop + height - 1);
    }
    // Column 320 is the middle of the 640 pixel wide window, away from both paddles.
    EXPECT_FALSE(ScreenLooks::PaddleRows(start, 320));

    // The left paddle at its lowest, the right one at its highest.
    const Picture& paddle = FixtureAssets::Paddle;
    // The column constants name a paddle's centre, while an element is placed by its left edge,
    // hence the half width taken off.
    const sf::Image moved =
        Frame(FixtureAssets::MatchBackground,
              {{&paddle, 0, ScreenLooks::LeftPaddleColumn - paddle.cellWidth / 2, ScreenLooks::PaddleLowestTop},
               {&paddle, 0, ScreenLooks::RightPaddleColumn - paddle.cellWidth / 2, ScreenLooks::PaddleHighestTop}});
    EXPECT_FALSE(FrameShows(moved, ScreenLooks::MatchShowing()));
    EXPECT_TRUE(FrameShows(moved, ScreenLooks::PaddleAt(ScreenLooks::LeftPaddleColumn, ScreenLooks::PaddleLowestTop)));
    // Two rows of difference are enough to refuse a position, so a paddle near its limit is not
    // taken for one that has reached it.
    EXPECT_FALSE(
        FrameShows(moved, ScreenLooks::PaddleAt(ScreenLooks::LeftPaddleColumn, ScreenLooks::PaddleLowestTop - 2)));
    EXPECT_EQ(ScreenLooks::PaddleRows(moved, ScreenLooks::RightPaddleColumn)->first, ScreenLooks::PaddleHighestTop);
}
