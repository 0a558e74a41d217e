#include "Backgrounds.hpp"

#include "Lettering.hpp"
#include "Sheets.hpp"
#include "Wood.hpp"
#include "framework/WindowSize.hpp"
#include "match/MatchLayout.hpp"
#include "menus/MenuLayout.hpp"
#include "menus/OptionsLayout.hpp"

#include <algorithm>
#include <cmath>

namespace
{
const Timber Chestnut{sf::Color(150, 98, 58), sf::Color(92, 54, 28), 8.f};
const Timber StainedOak{sf::Color(168, 112, 64), sf::Color(110, 66, 32), 9.f};
const sf::Color Seam(40, 22, 10);
const sf::Color Chalk(246, 234, 206);
const sf::Color Iron(46, 40, 36);
const sf::Color Cord(72, 52, 32);
const sf::Color Shadow(0, 0, 0, 90);

constexpr float Width = static_cast<float>(WindowWidth);
constexpr float Height = static_cast<float>(WindowHeight);

// The lines lie just outside the field: the ball turns as its top reaches the top line or its bottom
// the lower one, and the paddles travel between the same lines.
const float FieldTop = TopLine;
const float FieldBottom = BallBottomLine + static_cast<float>(BallSize.y);
constexpr float LineWidth = 4.f;
// Each paddle's lane leaves it a margin towards the field.
constexpr float LaneMargin = 5.f;
const float LeftLane = LeftPaddleStart.left + static_cast<float>(PaddleSize.x) + LaneMargin;
const float RightLane = RightPaddleStart.left - LaneMargin;

// The menu's right-hand side belongs to the buttons and the options rows, which start further left
// and higher; the picture on the left stays clear of both.
constexpr Placement TopRow = OptionsRows[0].label;
static_assert(TopRow.left < MenuButtons[0].placement.left && TopRow.top < MenuButtons[0].placement.top,
              "the options rows reach further left and higher than the buttons");
constexpr float RowsLeft = TopRow.left;
constexpr float RowsTop = TopRow.top;

// Horizontal planks with staggered joints, each board with grain of its own.
void PaintPlanks(Canvas& canvas, const Area& area, float plankHeight, const Timber& timber, std::uint32_t seed,
                 float seamStrength)
{
    Noise joints(seed);
    const sf::Color seam = WithAlpha(Seam, seamStrength);
    const int rows = static_cast<int>(std::ceil(area.height / plankHeight));
    std::uint32_t board = seed * 100;
    for (int row = 0; row < rows; ++row)
    {
        const float top = area.top + plankHeight * static_cast<float>(row);
        const float bottom = std::min(top + plankHeight, area.top + area.height);
        if (row > 0)
            canvas.Fill(Area{area.left, top - 1.f, area.width, 2.f}, 0.f, seam);
        float left = area.left - 40.f - 120.f * joints.Next();
        while (left < area.left + area.width)
        {
            const float right = left + 260.f + 220.f * joints.Next();
            const Area plank{std::max(left, area.left), top,
                             std::min(right, area.left + area.width) - std::max(left, area.left), bottom - top};
            const Wood wood(timber, board++);
            const float tone = 0.08f * joints.NextSigned();
            canvas.Fill(plank, RoundedBox(plank, 0.f), [&wood, tone, plank](float x, float y) {
                // Each board's edges catch less light, so the seams read without a hard line.
                const float edge = std::min(
                    {y - plank.top, plank.top + plank.height - y, x - plank.left, plank.left + plank.width - x});
                const float rim = edge < 3.f ? -0.18f * (1.f - edge / 3.f) : 0.f;
                return Shade(wood.At(x, y), tone + rim);
            });
            if (right < area.left + area.width)
                canvas.Fill(Area{right - 1.f, top, 2.f, bottom - top}, 0.f, seam);
            left = right;
        }
    }
}

// Darkens the corners a little, as a lamp over the middle would.
void Vignette(Canvas& canvas, float strength)
{
    const Area whole{0.f, 0.f, Width, Height};
    canvas.Fill(whole, RoundedBox(whole, 0.f), [strength](float x, float y) {
        const float dx = (x - Width / 2.f) / (Width / 2.f);
        const float dy = (y - Height / 2.f) / (Height / 2.f);
        const float fall = std::clamp((dx * dx + dy * dy - 0.35f) / 1.65f, 0.f, 1.f);
        return WithAlpha(sf::Color::Black, strength * fall);
    });
}

// A board with a soft shadow on the wall beneath it.
void PaintHangingBoard(Canvas& canvas, const Area& box, float radius, const Wood& wood, float bevel)
{
    const Area shadow{box.left + 4.f, box.top + 6.f, box.width, box.height};
    canvas.Fill(Inset(shadow, -5.f), RoundedBox(shadow, radius + 4.f), Shadow);
    PaintBoard(canvas, box, radius, wood, bevel, 3.f);
}

void PaintTitleSign(Canvas& canvas, const Lettering& title)
{
    const Area sign{150.f, 42.f, 340.f, 104.f};
    const float nails[] = {sign.left + 50.f, sign.left + sign.width - 50.f};
    // Two cords from above, as if the sign hung from the wall.
    for (const float x : nails)
    {
        const float top = x + (x < Width / 2.f ? 18.f : -18.f);
        canvas.Fill(Area{std::min(x, top) - 2.f, 0.f, 22.f, sign.top + 10.f}, Stroke(top, 0.f, x, sign.top + 8.f, 3.f),
                    Cord);
    }
    PaintHangingBoard(canvas, sign, 14.f, Wood(Oak, 7), 6.f);
    for (const float x : nails)
        PaintStud(canvas, x, sign.top + 12.f, 2.6f, Iron);
    const unsigned size = title.FitSize("Tavorin", 74, sign.width - 60.f);
    title.Write(canvas, "Tavorin", size, sign.left + sign.width / 2.f, sign.top + sign.height / 2.f + 2.f,
                sf::Color(74, 36, 12), sf::Color(255, 236, 196, 190));
}

// A dotted stretch of the ball's path, fading in along its way.
void PaintPath(Canvas& canvas, sf::Vector2f from, sf::Vector2f to, float firstAlpha, float lastAlpha)
{
    constexpr int Dots = 9;
    for (int dot = 0; dot < Dots; ++dot)
    {
        const float t = static_cast<float>(dot) / Dots;
        const sf::Vector2f at = from + (to - from) * t;
        canvas.Fill(Area{at.x - 3.f, at.y - 3.f, 6.f, 6.f}, Disc(at.x, at.y, 1.8f),
                    WithAlpha(Chalk, firstAlpha + (lastAlpha - firstAlpha) * t));
    }
}

// A framed picture of a rally on the left of the menu: two bats, the ball and its path.
void PaintRally(Canvas& canvas)
{
    const Area frame{34.f, RowsTop + 8.f, RowsLeft - 34.f - 40.f, 226.f};
    PaintHangingBoard(canvas, frame, 10.f, Wood(Walnut, 21), 5.f);
    const Area field = Inset(frame, 14.f);
    for (const float y : {field.top, field.top + field.height - 2.f})
        canvas.Fill(Area{field.left, y, field.width, 2.f}, 0.f, WithAlpha(Chalk, 0.7f));
    const float middle = field.left + field.width / 2.f;
    for (float y = field.top + 8.f; y < field.top + field.height - 8.f; y += 16.f)
        canvas.Fill(Area{middle - 1.f, y, 2.f, 8.f}, 1.f, WithAlpha(Chalk, 0.45f));
    const Area left{field.left + 5.f, field.top + 39.f, 11.f, 48.f};
    const Area right{field.left + field.width - 16.f, field.top + 103.f, 11.f, 48.f};
    PaintBat(canvas, left, 3.5f, 1.f, 22);
    PaintBat(canvas, right, 3.5f, 1.f, 23);
    // The ball's path: off the left bat, down to the bottom line and up to the right bat.
    const sf::Vector2f start(left.left + 17.f, left.top + 21.f);
    const sf::Vector2f bounce(middle + 20.f, field.top + field.height - 8.f);
    const sf::Vector2f end(right.left - 7.f, right.top + 23.f);
    PaintPath(canvas, start, bounce, 0.15f, 0.45f);
    PaintPath(canvas, bounce, end, 0.45f, 0.8f);
    PaintStud(canvas, end.x, end.y, 6.f, Ivory);
}

// A rail of dark wood along the top or the bottom of the table, studded with nails.
void PaintRail(Canvas& canvas, const Area& rail, std::uint32_t seed)
{
    PaintBoard(canvas, rail, 0.f, Wood(Walnut, seed), 5.f);
    for (float x = 40.f; x < Width; x += 140.f)
        PaintStud(canvas, x, rail.top + rail.height / 2.f, 2.6f, Iron);
}
}

Canvas MakeMenuBackground(const Lettering& title)
{
    Canvas menu(WindowWidth, WindowHeight, sf::Color::Black);
    PaintPlanks(menu, Area{0.f, 0.f, Width, Height}, 48.f, Chestnut, 3, 0.8f);
    Vignette(menu, 0.5f);
    PaintTitleSign(menu, title);
    PaintRally(menu);
    return menu;
}

Canvas MakeMatchBackground()
{
    Canvas table(WindowWidth, WindowHeight, sf::Color::Black);
    PaintPlanks(table, Area{0.f, FieldTop, Width, FieldBottom - FieldTop}, 45.f, StainedOak, 5, 0.25f);
    Vignette(table, 0.35f);
    PaintRail(table, Area{0.f, 0.f, Width, FieldTop - LineWidth}, 51);
    PaintRail(table, Area{0.f, FieldBottom + LineWidth, Width, Height - FieldBottom - LineWidth}, 52);
    // The lines lie just outside the field: the ball turns as it touches them.
    table.Fill(Area{0.f, FieldTop - LineWidth, Width, LineWidth}, 0.f, Chalk);
    table.Fill(Area{0.f, FieldBottom, Width, LineWidth}, 0.f, Chalk);
    // The paddles' lanes, a shade darker, each closed by a thin line.
    const float fieldHeight = FieldBottom - FieldTop;
    table.Fill(Area{0.f, FieldTop, LeftLane, fieldHeight}, 0.f, WithAlpha(sf::Color::Black, 0.18f));
    table.Fill(Area{RightLane, FieldTop, Width - RightLane, fieldHeight}, 0.f, WithAlpha(sf::Color::Black, 0.18f));
    table.Fill(Area{LeftLane, FieldTop, 1.f, fieldHeight}, 0.f, WithAlpha(Chalk, 0.4f));
    table.Fill(Area{RightLane - 1.f, FieldTop, 1.f, fieldHeight}, 0.f, WithAlpha(Chalk, 0.4f));
    // The centre line and circle.
    const float middleX = Width / 2.f;
    const float middleY = (FieldTop + FieldBottom) / 2.f;
    for (float y = FieldTop + 10.f; y < FieldBottom - 10.f; y += 25.f)
        table.Fill(Area{middleX - 2.f, y, 4.f, 14.f}, 1.5f, WithAlpha(Chalk, 0.75f));
    const Distance ring = Disc(middleX, middleY, 48.f);
    table.Fill(
        Area{middleX - 52.f, middleY - 52.f, 104.f, 104.f},
        [ring](float x, float y) { return std::fabs(ring(x, y)) - 1.5f; }, WithAlpha(Chalk, 0.6f));
    return table;
}
