/*
 * Pins down how a SheetSprite cuts its texture into cells, which rectangle it keeps when its
 * picture changes, and how it compares its place with another sprite's. Cell tests call Init, then
 * SetGrid, then SetColumn, since SetGrid puts the selection back to the first cell. Geometry tests
 * build plain boxes with MakeBox and depend on the rounding and saturation that the Truncate test
 * checks at the end.
 */
#include "Box.hpp"
#include "framework/SheetSprite.hpp"
#include "framework/Truncate.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
sf::Texture MakeTexture(unsigned width, unsigned height)
{
    sf::Texture texture;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    EXPECT_TRUE(ResizeTexture(texture, {width, height}));
    return texture;
}

// Places a one-pixel-high element so that its vertical centre is at centreY.
SheetSprite WithCentreY(float centreY)
{
    // The top lies half the height above the centre: a centre of 10.9 puts it at 10.4.
    return MakeBox(0.f, centreY - 0.5f, 1.f, 1.f);
}
}

TEST(SheetSpriteCells, GridCutsTheImageIntoEqualCells)
{
    struct Case
    {
        unsigned width, height;
        std::int8_t rows, columns, column;
        sf::Vector2i cellPosition, cellSize;
    };
    // Cell sizes come from whole-number division: 101 px over 2 columns gives 50 px each, so
    // column 1 covers 50 to 99 and pixel 100 is left over. With 500 px over 5 columns, column 4
    // starts at 4 * 100 = 400.
    const Case cases[] = {
        {200, 50, 1, 2, 0, {0, 0}, {100, 50}},
        {200, 50, 1, 2, 1, {100, 0}, {100, 50}},
        {101, 50, 1, 2, 1, {50, 0}, {50, 50}},  // the last pixel column is never shown
        {500, 30, 1, 5, 4, {400, 0}, {100, 30}},
    };
    for (const Case& c : cases)
    {
        // Declared before the sprite, which keeps the texture's address and must not outlive it.
        const sf::Texture texture = MakeTexture(c.width, c.height);
        SheetSprite sprite;
        sprite.Init(&texture, true, {0.f, 0.f}, "");
        sprite.SetGrid(c.rows, c.columns);
        sprite.SetColumn(c.column);
        EXPECT_EQ(sprite.getTextureRect(), sf::IntRect(c.cellPosition, c.cellSize))
            << c.width << " px, column " << int(c.column);
        EXPECT_FLOAT_EQ(sprite.GetWidth(), float(c.cellSize.x));
        EXPECT_FLOAT_EQ(sprite.GetHeight(), float(c.cellSize.y));
    }
}

TEST(SheetSpriteCells, ColumnStepsWrapForwardAndStopBackward)
{
    const sf::Texture texture = MakeTexture(500, 30);
    SheetSprite bar;
    bar.Init(&texture, true, {0.f, 0.f}, "");
    bar.SetGrid(1, 5);

    bar.SetColumn(2);
    bar.NextColumn();
    EXPECT_EQ(bar.GetColumn(), 3);
    // Column 4 is the last of five, so the next step goes round to 0.
    bar.SetColumn(4);
    bar.NextColumn();
    EXPECT_EQ(bar.GetColumn(), 0);
    EXPECT_EQ(bar.getTextureRect(), sf::IntRect({0, 0}, {100, 30}));

    // From 0 the step back stays at 0 instead of going round to 4.
    bar.PreviousColumn();
    EXPECT_EQ(bar.GetColumn(), 0);
}

TEST(SheetSpriteCells, PreviousColumnAtTheFirstStillRecomputesTheCell)
{
    const sf::Texture narrow = MakeTexture(100, 20);
    const sf::Texture wide = MakeTexture(300, 20);
    SheetSprite sprite;
    sprite.Init(&narrow, true, {0.f, 0.f}, "");
    sprite.SetGrid(1, 2);
    sprite.ChangeImage(wide);  // keeps the old cell until the grid is applied again
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect({0, 0}, {50, 20}));
    // The column stays 0, but the cell is now cut from the wide texture: 300 / 2 = 150 px instead
    // of 100 / 2 = 50.
    sprite.PreviousColumn();
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect({0, 0}, {150, 20}));
}

TEST(SheetSpriteCells, SetGridResetsTheSelection)
{
    const sf::Texture texture = MakeTexture(200, 50);
    SheetSprite sprite;
    sprite.Init(&texture, true, {0.f, 0.f}, "");
    sprite.SetGrid(1, 2);
    sprite.SetColumn(1);
    // Even an unchanged grid drops the selected column 1, and the rectangle goes back to the first
    // cell with it.
    sprite.SetGrid(1, 2);
    EXPECT_EQ(sprite.GetRow(), 0);
    EXPECT_EQ(sprite.GetColumn(), 0);
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect({0, 0}, {100, 50}));
}

TEST(SheetSpriteImage, FirstPictureIsShownWholeAndLaterOnesKeepTheRectangle)
{
    const sf::Texture first = MakeTexture(10, 50);
    const sf::Texture second = MakeTexture(30, 30);
    SheetSprite paddle;
    paddle.Init(&first, false, {5.f, 215.f}, "");
    EXPECT_EQ(paddle.getTextureRect(), sf::IntRect({0, 0}, {10, 50}));
    EXPECT_FLOAT_EQ(paddle.GetX(), 5.f);
    EXPECT_FLOAT_EQ(paddle.GetY(), 215.f);
    // The rectangle stays 10 by 50 although the new picture is only 30 px high: pictures swapped
    // without a grid must share one size to be shown properly.
    paddle.ChangeImage(second);
    EXPECT_EQ(paddle.getTextureRect(), sf::IntRect({0, 0}, {10, 50}));
    paddle.Init(nullptr, false, {1.f, 2.f}, "");  // null keeps the picture
    EXPECT_EQ(paddle.GetImage(), &second);
}

TEST(SheetSpriteImage, EmptyPictureMeasuresOnePixelWithoutGridAndNothingWithOne)
{
    const sf::Texture empty;
    SheetSprite ball;
    ball.Init(&empty, false, {320.f, 240.f}, "");
    EXPECT_FLOAT_EQ(ball.GetWidth(), 1.f);
    EXPECT_FLOAT_EQ(ball.GetHeight(), 1.f);

    SheetSprite button;
    button.Init(&empty, true, {460.f, 250.f}, "");
    // With a grid the size is divided from the texture's own, and 0 / 2 is 0; the minimum of one
    // pixel holds only without a grid.
    button.SetGrid(1, 2);
    button.SetColumn(1);
    EXPECT_FLOAT_EQ(button.GetWidth(), 0.f);
    EXPECT_FLOAT_EQ(button.GetHeight(), 0.f);

    // Only a sprite that had no picture at all takes a new picture's size.
    const sf::Texture later = MakeTexture(10, 10);
    ball.ChangeImage(later);
    EXPECT_FLOAT_EQ(ball.GetWidth(), 1.f);
}

TEST(SheetSpriteState, NewSpriteIsAtRestAndNoMenuItem)
{
    SheetSprite sprite;
    EXPECT_EQ(sprite.GetSpeed(), 0);
    EXPECT_FALSE(sprite.IsMenuItem());
    sprite.MarkMenuItem();
    EXPECT_TRUE(sprite.IsMenuItem());
    // Zero and negative factors are both refused, so the sprite keeps the 1 by 1 size it has
    // without a picture.
    sprite.SetScaleXY(0.f, -1.f);  // ignored on both axes
    EXPECT_FLOAT_EQ(sprite.GetWidth(), 1.f);
    EXPECT_FLOAT_EQ(sprite.GetHeight(), 1.f);
}

TEST(SheetSpriteGeometry, TouchingEdgesOverlap)
{
    // The right edge is at x = 10: a box that starts there shares just the edge and counts as
    // overlapping, while one at 10.5 leaves a gap of half a pixel.
    const SheetSprite left = MakeBox(0.f, 0.f, 10.f, 10.f);
    EXPECT_TRUE(left.Overlaps(MakeBox(10.f, 5.f, 10.f, 10.f)));
    EXPECT_FALSE(left.Overlaps(MakeBox(10.5f, 5.f, 10.f, 10.f)));
    EXPECT_TRUE(left.Overlaps(MakeBox(10.f, 10.f, 10.f, 10.f)));  // corner
    EXPECT_FALSE(left.Overlaps(MakeBox(0.f, 10.5f, 10.f, 10.f)));
    EXPECT_TRUE(MakeBox(10.f, 5.f, 10.f, 10.f).Overlaps(left));
}

TEST(SheetSpriteGeometry, CentreAboveComparesWholeNumbers)
{
    // Each centre is cut to a whole number before the comparison: 10.9 and 10.2 both become 10, so
    // neither is above, while 9.9 becomes 9 and is above 10. Y grows downward, so above means
    // smaller.
    EXPECT_FALSE(WithCentreY(10.9f).IsCentreAbove(WithCentreY(10.2f)));
    EXPECT_FALSE(WithCentreY(10.2f).IsCentreAbove(WithCentreY(10.9f)));
    EXPECT_TRUE(WithCentreY(9.9f).IsCentreAbove(WithCentreY(10.f)));
    EXPECT_FALSE(WithCentreY(10.f).IsCentreAbove(WithCentreY(9.9f)));
}

TEST(SheetSpriteGeometry, CentreDistancesAreWholeAndWithoutSign)
{
    // Here the difference is cut, not each centre: 100 - 84.6 = 15.4 gives 15, whereas cutting
    // first would give 100 - 84 = 16.
    const SheetSprite a = WithCentreY(100.f);
    const SheetSprite b = WithCentreY(84.6f);
    EXPECT_FLOAT_EQ(a.CentreDistanceY(b), 15.f);
    EXPECT_FLOAT_EQ(b.CentreDistanceY(a), 15.f);

    // The centres are at 625 + 5 = 630 and 320 + 5 = 325, which are 305 apart.
    const SheetSprite paddle = MakeBox(625.f, 215.f, 10.f, 50.f);
    const SheetSprite ball = MakeBox(320.f, 240.f, 10.f, 10.f);
    EXPECT_FLOAT_EQ(paddle.CentreDistanceX(ball), 305.f);
    EXPECT_FLOAT_EQ(ball.CentreDistanceX(paddle), 305.f);
}

TEST(SheetSpriteGeometry, FarAwayOrInvalidCoordinatesHaveDefinedResults)
{
    const SheetSprite paddle = MakeBox(625.f, 215.f, 10.f, 50.f);
    const SheetSprite far = MakeBox(-1e12f, 1e12f, 10.f, 10.f);
    // The difference of about 1e12 saturates at the limit of a 32-bit integer. 2147483647 has no
    // exact float and rounds to 2147483648, so both signs end at the same distance.
    EXPECT_FLOAT_EQ(paddle.CentreDistanceX(far), 2147483648.f);
    EXPECT_FLOAT_EQ(paddle.CentreDistanceY(far), 2147483648.f);
    EXPECT_TRUE(paddle.IsCentreAbove(far));
    EXPECT_FALSE(far.IsCentreAbove(paddle));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SheetSprite lost = MakeBox(nan, nan, 10.f, 10.f);
    // A NaN centre counts as 0: above the paddle's centre at 240, and no distance from anything.
    EXPECT_FLOAT_EQ(paddle.CentreDistanceX(lost), 0.f);
    EXPECT_FLOAT_EQ(lost.CentreDistanceY(paddle), 0.f);
    EXPECT_TRUE(lost.IsCentreAbove(paddle));
    EXPECT_FALSE(paddle.IsCentreAbove(lost));
}

TEST(Truncate, CutsTowardZeroAndSaturates)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(TruncateTo<std::int16_t>(10.9f), 10);
    // Toward zero, not down: rounding down would give -11.
    EXPECT_EQ(TruncateTo<std::int16_t>(-10.9f), -10);
    EXPECT_EQ(TruncateTo<std::int16_t>(40000.f), 32767);
    EXPECT_EQ(TruncateTo<std::int16_t>(-40000.f), -32768);
    EXPECT_EQ(TruncateTo<std::int32_t>(1e12f), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(TruncateTo<std::int32_t>(-inf), -2147483647 - 1);
    // A plain cast of NaN or of a value out of range is undefined behaviour in C++, so these
    // results must be chosen explicitly.
    EXPECT_EQ(TruncateTo<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
}
