/*
 * Colours wooden boards, bats and studs point by point and paints them onto a canvas. A wood turns
 * a position into a shade between its timber's two tones, using seeded noise, so the same seed and
 * point give the same colour. The paint functions fill back to front, rim or shadow first, then
 * lay the lit shape over it.
 */
#include "Wood.hpp"

#include <algorithm>
#include <cmath>

const Timber Oak{sf::Color(214, 160, 96), sf::Color(138, 84, 40), 7.f};
const Timber Maple{sf::Color(246, 214, 156), sf::Color(198, 150, 88), 9.f};
const Timber Walnut{sf::Color(120, 76, 44), sf::Color(62, 36, 20), 8.f};
const sf::Color DarkRim(58, 32, 16);
const sf::Color Ivory(250, 244, 226);

namespace
{
constexpr float Tau = 6.2831853f;
}

Wood::Wood(const Timber& kind, std::uint32_t seed) : timber(kind), noise(seed)
{
}

sf::Color Wood::At(float x, float y) const
{
    // Rings are level lines of a slowly wandering field: stretched along x they read as grain.
    const float wander = noise.Fractal(x * 0.006f, y * 0.035f, 4);
    // The small share of x tilts the grain: with rings 7 apart, it shifts by one ring over about
    // 233 units.
    const float ringPosition = (y + 55.f * wander + 0.03f * x) / timber.ringSpacing;
    // Cubing narrows the dark lines: halfway up the wave, 0.5 becomes 0.125, while the peak stays
    // 1.
    const float ring = std::pow(0.5f + 0.5f * std::sin(Tau * ringPosition), 3.f);
    const float fibre = noise.Smooth(x * 0.09f, y * 1.3f) - 0.5f;
    const float blotch = noise.Fractal(x * 0.01f + 17.f, y * 0.02f, 2) - 0.5f;
    const float darkness = std::clamp(0.25f + 0.5f * ring + 0.35f * fibre + 0.5f * blotch, 0.f, 1.f);
    return MixColours(timber.pale, timber.dark, darkness);
}

Painter Bevelled(const Distance& shape, const Painter& base, float bevel, float strength)
{
    // Shape and base are copied into the painter, but whatever base itself holds by reference must
    // outlive it.
    return [=](float x, float y) {
        const sf::Color colour = base(x, y);
        // Distance is negative inside the shape, so depth grows inwards from the edge.
        const float depth = -shape(x, y);
        if (depth >= bevel)
            return colour;
        // The rim faces the way the distance grows; the light comes from the top left.
        const float gx = shape(x + 0.5f, y) - shape(x - 0.5f, y);
        const float gy = shape(x, y + 0.5f) - shape(x, y - 0.5f);
        // On a straight top edge gy is -1, so facing is 0.8 and the rim lightens; a bottom edge
        // gives -0.8.
        const float facing = -(gx * 0.6f + gy * 0.8f);
        const float rim = 1.f - std::max(depth, 0.f) / bevel;
        return Shade(colour, std::clamp(facing * rim * strength, -0.8f, 0.8f));
    };
}

void PaintBoard(Canvas& canvas, const Area& box, float radius, const Wood& wood, float bevel, float rim,
                sf::Color rimColour)
{
    if (rim > 0.f)
        canvas.Fill(box, radius, rimColour);
    const Area board = Inset(box, rim);
    // Taking the rim off the radius keeps both corners concentric: 10 less 3 gives 7.
    const Distance shape = RoundedBox(board, std::max(radius - rim, 0.f));
    canvas.Fill(board, shape,
                Bevelled(
                    shape, [&wood](float x, float y) { return wood.At(x, y); }, bevel, 0.55f));
}

void PaintBat(Canvas& canvas, const Area& box, float radius, float rim, std::uint32_t seed)
{
    if (rim > 0.f)
        canvas.Fill(box, radius, DarkRim);
    // Tripling x below sets maple's rings, 9 apart, about 3 apart across the bat.
    const Wood maple(Maple, seed);
    const Area board = Inset(box, rim);
    const Distance shape = RoundedBox(board, std::max(radius - rim, 0.f));
    // The board turned on its side: grain along y, drawn out so that it reads on a narrow bat.
    canvas.Fill(
        board, shape,
        Bevelled(
            shape, [&maple](float x, float y) { return maple.At(y * 1.5f, x * 3.f); }, board.width / 4.f, 0.6f));
}

void PaintStud(Canvas& canvas, float centreX, float centreY, float radius, sf::Color colour)
{
    // The extra half radius makes room for the shadow: at radius 10 it reaches 12.9 below the
    // centre, the bounds 16.
    const Area bounds{centreX - radius - 1.f, centreY - radius - 1.f, 2.f * radius + 2.f + radius / 2.f,
                      2.f * radius + 2.f + radius / 2.f};
    canvas.Fill(bounds, Disc(centreX + 0.2f * radius + 0.3f, centreY + 0.25f * radius + 0.4f, radius),
                WithAlpha(sf::Color::Black, 0.4f));
    // A bevel as wide as the radius fades the light right to the centre, so the disc looks domed.
    const Distance stud = Disc(centreX, centreY, radius);
    canvas.Fill(bounds, stud,
                Bevelled(
                    stud, [colour](float, float) { return colour; }, radius, 0.55f));
}
