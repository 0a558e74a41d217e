/*
 * Paints pictures in memory from signed distance functions, image masks and other canvases, then
 * shrinks and saves them. A shape is a closure giving the distance to its edge; Fill samples it at
 * pixel centres, turns that distance into coverage and passes the painter's colour on to Blend.
 * Stamp and Overlay go through Blend too, so clipping to the canvas and alpha compositing are
 * settled in one place. Reduced and Save write pixels directly instead, and both average colours
 * weighted by alpha, because the stored colours are straight rather than premultiplied.
 */
#include "Canvas.hpp"

#include "series/SfmlSeries.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Clamping before rounding makes out-of-range results saturate instead of wrapping: 300 gives 255,
// -4 gives 0, and 127.5 rounds up to 128.
std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

float Lerp(float from, float to, float amount)
{
    return from + (to - from) * amount;
}
}

sf::Color MixColours(sf::Color from, sf::Color to, float amount)
{
    return sf::Color(ToByte(Lerp(from.r, to.r, amount)), ToByte(Lerp(from.g, to.g, amount)),
                     ToByte(Lerp(from.b, to.b, amount)), ToByte(Lerp(from.a, to.a, amount)));
}

sf::Color Shade(sf::Color colour, float amount)
{
    // The target takes the colour's own alpha, so the mix changes only red, green and blue. A grey
    // of 100 becomes 131 for an amount of 0.2 and 80 for -0.2; an amount of 0 picks black but
    // mixes none of it in.
    const sf::Color target = amount > 0.f ? sf::Color(255, 255, 255, colour.a) : sf::Color(0, 0, 0, colour.a);
    return MixColours(colour, target, std::fabs(amount));
}

sf::Color WithAlpha(sf::Color colour, float alpha)
{
    // The old opacity is replaced, not multiplied: 0.5 gives 128 whatever the alpha was before.
    colour.a = ToByte(alpha * 255.f);
    return colour;
}

Area Inset(const Area& box, float by)
{
    return Area{box.left + by, box.top + by, box.width - 2.f * by, box.height - 2.f * by};
}

Distance RoundedBox(const Area& box, float radius)
{
    // Half the size of the box that remains once the radius is taken off every side. The corner
    // arcs are centred on that inner box's corners, so the radius must not exceed half the shorter
    // side.
    const float halfWidth = box.width / 2.f - radius;
    const float halfHeight = box.height / 2.f - radius;
    const float centreX = box.left + box.width / 2.f;
    const float centreY = box.top + box.height / 2.f;
    // Captured by value, so the returned function stays valid after the box passed in is gone.
    return [=](float x, float y) {
        const float dx = std::fabs(x - centreX) - halfWidth;
        const float dy = std::fabs(y - centreY) - halfHeight;
        // Outside the inner box this is the distance to it; inside it is 0 and the negative term
        // below takes over. For a 100 by 40 box at the origin with radius 10, the point (98, 38)
        // has dx = dy = 8 and gives 11.3 - 10 = 1.3, just outside the rounded corner, while the
        // centre gives -10 - 10 = -20.
        const float outside = std::hypot(std::max(dx, 0.f), std::max(dy, 0.f));
        return outside + std::min(std::max(dx, dy), 0.f) - radius;
    };
}

Distance Disc(float centreX, float centreY, float radius)
{
    return [=](float x, float y) { return std::hypot(x - centreX, y - centreY) - radius; };
}

Distance Stroke(float fromX, float fromY, float toX, float toY, float width)
{
    return [=](float x, float y) {
        const float ax = x - fromX;
        const float ay = y - fromY;
        const float bx = toX - fromX;
        const float by = toY - fromY;
        // The point's projection onto the segment, as a fraction of its length. Clamping to 0..1
        // makes points beyond an end measure from that end, which rounds it: from (0, 0) to (10,
        // 0) with width 4, the point (13, 0) gives 3 - 2 = 1. The two ends must differ, as their
        // squared distance is the divisor.
        const float along = std::clamp((ax * bx + ay * by) / (bx * bx + by * by), 0.f, 1.f);
        return std::hypot(ax - bx * along, ay - by * along) - width / 2.f;
    };
}

Canvas::Canvas(unsigned width, unsigned height, sf::Color background)
{
    ResizeImage(image, {width, height}, background);
}

unsigned Canvas::GetWidth() const
{
    return image.getSize().x;
}

unsigned Canvas::GetHeight() const
{
    return image.getSize().y;
}

sf::Color Canvas::GetPixel(unsigned x, unsigned y) const
{
    return PixelAt(image, {x, y});
}

void Canvas::Blend(int x, int y, sf::Color colour, float coverage)
{
    // Compared as signed numbers before the casts below, so a mask or canvas may hang over any
    // edge, even at negative positions, and is simply clipped.
    if (x < 0 || y < 0 || x >= static_cast<int>(GetWidth()) || y >= static_cast<int>(GetHeight()))
        return;
    const auto px = static_cast<unsigned>(x);
    const auto py = static_cast<unsigned>(y);
    const float alpha = std::clamp(coverage, 0.f, 1.f) * static_cast<float>(colour.a) / 255.f;
    // Leaving here also keeps outAlpha above zero, which the division in channel relies on.
    if (alpha <= 0.f)
        return;
    const sf::Color under = PixelAt(image, {px, py});
    const float underAlpha = static_cast<float>(under.a) / 255.f;
    // Half-covering white over a transparent pixel gives an alpha of 0.5, and channel divides by
    // it again, so the stored colour is full white at half opacity rather than grey.
    const float outAlpha = alpha + underAlpha * (1.f - alpha);
    // Source over destination, keeping straight (not premultiplied) colours.
    const auto channel = [&](std::uint8_t top, std::uint8_t bottom) {
        return ToByte((static_cast<float>(top) * alpha + static_cast<float>(bottom) * underAlpha * (1.f - alpha)) /
                      outAlpha);
    };
    SetPixelAt(image, {px, py},
               sf::Color(channel(colour.r, under.r), channel(colour.g, under.g), channel(colour.b, under.b),
                         ToByte(outAlpha * 255.f)));
}

void Canvas::Fill(const Area& bounds, const Distance& shape, const Painter& paint)
{
    // The range reaches a pixel beyond the bounds because a smoothed edge spills up to half a
    // pixel outside the shape, and it is then cut to the canvas. Right and bottom are exclusive.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top)) - 1);
    const int right =
        std::min(static_cast<int>(GetWidth()), static_cast<int>(std::ceil(bounds.left + bounds.width)) + 1);
    const int bottom =
        std::min(static_cast<int>(GetHeight()), static_cast<int>(std::ceil(bounds.top + bounds.height)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            // A pixel half inside the edge is half covered: the edge comes out smooth.
            const float coverage = std::clamp(0.5f - shape(cx, cy), 0.f, 1.f);
            if (coverage > 0.f)
                Blend(x, y, paint(cx, cy), coverage);
        }
}

void Canvas::Fill(const Area& bounds, const Distance& shape, sf::Color colour)
{
    Fill(bounds, shape, [colour](float, float) { return colour; });
}

void Canvas::Fill(const Area& box, float radius, sf::Color colour)
{
    Fill(box, RoundedBox(box, radius), colour);
}

void Canvas::Stamp(const sf::Image& mask, int left, int top, sf::Color ink)
{
    for (unsigned y = 0; y < mask.getSize().y; ++y)
        for (unsigned x = 0; x < mask.getSize().x; ++x)
            Blend(left + static_cast<int>(x), top + static_cast<int>(y), ink,
                  static_cast<float>(PixelAt(mask, {x, y}).a) / 255.f);
}

void Canvas::Overlay(const Canvas& other, int left, int top)
{
    for (unsigned y = 0; y < other.GetHeight(); ++y)
        for (unsigned x = 0; x < other.GetWidth(); ++x)
            Blend(left + static_cast<int>(x), top + static_cast<int>(y), other.GetPixel(x, y));
}

Canvas Canvas::Reduced(unsigned width, unsigned height) const
{
    Canvas reduced(width, height);
    // Source pixels per target pixel; these may be fractional, which is why overlap weighs partly
    // covered pixels. With a step of 2.5, target pixel 1 spans 2.5 to 5 and takes half of source
    // pixel 2 and all of 3 and 4.
    const float stepX = static_cast<float>(GetWidth()) / static_cast<float>(width);
    const float stepY = static_cast<float>(GetHeight()) / static_cast<float>(height);
    // How much of source pixel `from` lies within [start, start + step).
    const auto overlap = [](unsigned from, float start, float step) {
        const float low = std::max(static_cast<float>(from), start);
        const float high = std::min(static_cast<float>(from + 1), start + step);
        return std::max(high - low, 0.f);
    };
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
        {
            const float left = static_cast<float>(x) * stepX;
            const float top = static_cast<float>(y) * stepY;
            float red = 0.f;
            float green = 0.f;
            float blue = 0.f;
            float alpha = 0.f;
            const auto firstX = static_cast<unsigned>(left);
            const auto firstY = static_cast<unsigned>(top);
            // Float rounding can push the end of the last span just past the picture; the limit
            // keeps the reads inside it.
            const unsigned lastX = std::min(static_cast<unsigned>(std::ceil(left + stepX)), GetWidth());
            const unsigned lastY = std::min(static_cast<unsigned>(std::ceil(top + stepY)), GetHeight());
            for (unsigned sy = firstY; sy < lastY; ++sy)
                for (unsigned sx = firstX; sx < lastX; ++sx)
                {
                    const sf::Color pixel = PixelAt(image, {sx, sy});
                    // The weight carries the pixel's alpha on its 0 to 255 scale, so the sum
                    // divided by the covered area is the average alpha. Two opaque and two
                    // transparent pixels in a 2 by 2 step give 510 / 4, stored as 128, with the
                    // colour taken from the opaque pair alone.
                    const float weight = overlap(sx, left, stepX) * overlap(sy, top, stepY) *
                                         static_cast<float>(pixel.a);
                    red += weight * static_cast<float>(pixel.r);
                    green += weight * static_cast<float>(pixel.g);
                    blue += weight * static_cast<float>(pixel.b);
                    alpha += weight;
                }
            // With nothing visible underneath, the pixel keeps the transparent colour the new
            // canvas started with, and a division by zero is avoided.
            if (alpha > 0.f)
                SetPixelAt(reduced.image, {x, y},
                           sf::Color(ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha),
                                     ToByte(alpha / (stepX * stepY))));
        }
    return reduced;
}

bool Canvas::Save(const std::string& path) const
{
    // Neighbours are read from the untouched image and results go to the copy, so a filled-in
    // colour never feeds the next pixel and the spread stops after one pixel.
    sf::Image bled = image;
    for (unsigned y = 0; y < GetHeight(); ++y)
        for (unsigned x = 0; x < GetWidth(); ++x)
        {
            if (PixelAt(image, {x, y}).a != 0)
                continue;
            float red = 0.f;
            float green = 0.f;
            float blue = 0.f;
            float weight = 0.f;
            // The 3 by 3 neighbourhood is cut at the borders; the test for 0 keeps the unsigned
            // subtraction from wrapping. The pixel itself has alpha 0 and so adds nothing to the
            // average.
            for (unsigned ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, GetHeight() - 1); ++ny)
                for (unsigned nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, GetWidth() - 1); ++nx)
                {
                    const sf::Color near = PixelAt(image, {nx, ny});
                    const float alpha = static_cast<float>(near.a);
                    red += alpha * static_cast<float>(near.r);
                    green += alpha * static_cast<float>(near.g);
                    blue += alpha * static_cast<float>(near.b);
                    weight += alpha;
                }
            // Alpha stays 0, so the picture looks the same; a pixel with no visible neighbour
            // keeps its colour.
            if (weight > 0.f)
                SetPixelAt(bled, {x, y},
                           sf::Color(ToByte(red / weight), ToByte(green / weight), ToByte(blue / weight), 0));
        }
    return bled.saveToFile(path);
}
