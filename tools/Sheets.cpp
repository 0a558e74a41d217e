#include "Sheets.hpp"

#include "Lettering.hpp"
#include "Wood.hpp"

#include <algorithm>
#include <cmath>

namespace
{
const sf::Color GoldRim(255, 200, 64);
const sf::Color CreamInk(250, 236, 204);
const sf::Color BurntInk(70, 32, 10);
const sf::Color SootEdge(30, 14, 4, 200);
const sf::Color PaleEdge(255, 244, 214, 170);
const sf::Color LitBlock(255, 206, 92);
const sf::Color UnlitBlock(88, 54, 30);

// How far a board stands back from its cell's edges, so that smoothing never picks up the next cell.
constexpr float Margin = 1.f;
constexpr float Corner = 7.f;
// Room at each end of a lit button for its ivory marker.
constexpr float MarkerSpace = 20.f;

Area CellBox(sf::Vector2u cell, unsigned column)
{
    return Inset(Area{static_cast<float>(cell.x * column), 0.f, static_cast<float>(cell.x), static_cast<float>(cell.y)},
                 Margin);
}

// A board with a rim: oak in dark walnut when plain, maple in gold when lit.
void PaintPlaque(Canvas& canvas, const Area& box, bool lit, std::uint32_t seed)
{
    PaintBoard(canvas, box, Corner, Wood(lit ? Maple : Oak, seed), 4.f, lit ? 2.f : 1.5f, lit ? GoldRim : DarkRim);
}
}

unsigned LabelSize(const Lettering& lettering, const std::vector<std::string>& labels, sf::Vector2u cell)
{
    unsigned size = cell.y * 11 / 20;
    for (const std::string& label : labels)
        size = std::min(size, lettering.FitSize(label, size, static_cast<float>(cell.x) - 2.f * MarkerSpace));
    return size;
}

Canvas MakeButtonSheet(const Lettering& lettering, const std::string& label, sf::Vector2u cell, unsigned labelSize)
{
    Canvas sheet(cell.x * 2, cell.y);
    for (unsigned column = 0; column < 2; ++column)
    {
        const bool lit = column == 1;
        const Area box = CellBox(cell, column);
        PaintPlaque(sheet, box, lit, 11 + static_cast<std::uint32_t>(label.size() * 7 + column));
        const float centreY = box.top + box.height / 2.f;
        // The lit button carries a small ivory ball at each end, the game's own mark for what is chosen.
        if (lit)
            for (const float x : {box.left + MarkerSpace / 2.f, box.left + box.width - MarkerSpace / 2.f})
                PaintStud(sheet, x, centreY, 4.f, Ivory);
        lettering.Write(sheet, label, labelSize, box.left + box.width / 2.f, centreY, lit ? BurntInk : CreamInk,
                        lit ? PaleEdge : SootEdge);
    }
    return sheet;
}

Canvas MakeVolumeSheet()
{
    constexpr unsigned Columns = 5;
    constexpr unsigned Blocks = Columns - 1;
    // One groove for every column, so that the columns differ only in the blocks lit. It sits low in
    // its cell, so that it lines up with the middle of its row.
    Canvas groove(VolumeCell.x, VolumeCell.y);
    const Area box{4.f, 5.f, static_cast<float>(VolumeCell.x) - 8.f, 24.f};
    PaintBoard(groove, box, 6.f, Wood(Walnut, 40), 3.f, 1.5f);
    Canvas sheet(VolumeCell.x * Columns, VolumeCell.y);
    for (unsigned column = 0; column < Columns; ++column)
    {
        const float left = static_cast<float>(VolumeCell.x * column);
        sheet.Overlay(groove, static_cast<int>(left), 0);
        for (unsigned block = 0; block < Blocks; ++block)
        {
            const float height = 6.f + 4.f * static_cast<float>(block);
            const Area blockBox{left + box.left + 8.f + 21.f * static_cast<float>(block),
                                box.top + box.height - 4.f - height, 16.f, height};
            const Distance shape = RoundedBox(blockBox, 2.f);
            // A lit block stands out of the groove; an unlit one is a hollow in it.
            const bool on = block < column;
            const sf::Color colour = on ? LitBlock : UnlitBlock;
            sheet.Fill(blockBox, shape,
                       Bevelled(
                           shape, [colour](float, float) { return colour; }, 2.f, on ? 0.5f : -0.5f));
        }
    }
    return sheet;
}

Canvas MakeValueSheet(const Lettering& lettering)
{
    const char* const levels[] = {"8x", "16x"};
    Canvas sheet(ValueCell.x * 2, ValueCell.y);
    for (unsigned column = 0; column < 2; ++column)
    {
        const Area box = CellBox(ValueCell, column);
        PaintPlaque(sheet, box, false, 60 + column);
        lettering.Write(sheet, levels[column], ValueCell.y * 13 / 20, box.left + box.width / 2.f,
                        box.top + box.height / 2.f, CreamInk, SootEdge);
    }
    return sheet;
}

Canvas MakeArrowsSheet()
{
    Canvas sheet(ArrowsCell.x * 2, ArrowsCell.y);
    for (unsigned column = 0; column < 2; ++column)
    {
        const bool lit = column == 1;
        const Area box = CellBox(ArrowsCell, column);
        PaintPlaque(sheet, box, lit, 70 + column);
        const float middle = box.top + box.height / 2.f;
        const sf::Color ink = lit ? BurntInk : CreamInk;
        for (const float direction : {-1.f, 1.f})
        {
            // A chevron pointing away from the plaque's middle on each side.
            const float tipX = box.left + box.width / 2.f + direction * (box.width / 2.f - 8.f);
            const float backX = tipX - direction * 7.f;
            const Area bounds{std::fmin(tipX, backX) - 2.f, middle - 9.f, 11.f, 18.f};
            sheet.Fill(bounds, Stroke(backX, middle - 6.f, tipX, middle, 3.f), ink);
            sheet.Fill(bounds, Stroke(backX, middle + 6.f, tipX, middle, 3.f), ink);
        }
    }
    return sheet;
}

Canvas MakePaddle()
{
    Canvas paddle(PaddleSize.x, PaddleSize.y);
    PaintBat(paddle, Area{0.f, 0.f, static_cast<float>(PaddleSize.x), static_cast<float>(PaddleSize.y)}, 3.f, 1.f,
             90);
    return paddle;
}

Canvas MakeBall()
{
    const float radius = static_cast<float>(BallSize.x) / 2.f;
    Canvas ball(BallSize.x, BallSize.y);
    const Area bounds{0.f, 0.f, 2.f * radius, 2.f * radius};
    ball.Fill(bounds, Disc(radius, radius, radius), sf::Color(120, 96, 64));
    ball.Fill(bounds, Disc(radius, radius, radius - 0.8f), [radius](float x, float y) {
        // A soft highlight up and to the left of the centre.
        const float light = std::hypot(x - radius * 0.7f, y - radius * 0.7f) / (2.f * radius);
        return MixColours(sf::Color(255, 252, 240), sf::Color(206, 192, 160), std::fmin(light * 1.4f, 1.f));
    });
    return ball;
}

Canvas MakeIcon()
{
    constexpr float Size = 256.f;
    Canvas icon(256, 256);
    PaintBoard(icon, Area{4.f, 4.f, Size - 8.f, Size - 8.f}, 44.f, Wood(Oak, 100), 14.f, 4.f);
    const Area field{36.f, 52.f, Size - 72.f, Size - 104.f};
    PaintBoard(icon, field, 10.f, Wood(Walnut, 101), 6.f, 4.f);
    const float middle = Size / 2.f;
    for (float y = field.top + 14.f; y < field.top + field.height - 14.f; y += 20.f)
        icon.Fill(Area{middle - 3.f, y, 6.f, 11.f}, 2.f, WithAlpha(CreamInk, 0.6f));
    PaintBat(icon, Area{50.f, 82.f, 20.f, 68.f}, 7.f, 2.f, 102);
    PaintBat(icon, Area{Size - 70.f, 110.f, 20.f, 68.f}, 7.f, 2.f, 103);
    // The ball in flight towards the right bat, with a fading trail.
    for (int step = 3; step >= 1; --step)
    {
        const float x = 150.f - 22.f * static_cast<float>(step);
        const float y = 118.f - 9.f * static_cast<float>(step);
        icon.Fill(Area{x - 9.f, y - 9.f, 18.f, 18.f}, Disc(x, y, 9.f - static_cast<float>(step)),
                  WithAlpha(Ivory, 0.45f - 0.12f * static_cast<float>(step)));
    }
    PaintStud(icon, 150.f, 118.f, 13.f, Ivory);
    return icon;
}
