/*
 * Renders text off screen into a cropped mask and stamps that mask onto a canvas in two colours.
 * Write depends on Mask for the picture, while FitSize only measures, so a caller can choose a
 * size first and then write with it.
 */
#include "Lettering.hpp"

#include "Canvas.hpp"

#include "series/SfmlSeries.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>

// The font must be declared before the flag: the flag's initialiser loads into it, and members are
// built in declaration order.
Lettering::Lettering(const std::string& fontPath) : ready(OpenFont(font, fontPath))
{
}

bool Lettering::IsReady() const
{
    return ready;
}

sf::Image Lettering::Mask(const std::string& text, unsigned pixelSize) const
{
    sf::Text line = MakeText(font, sf::String::fromUtf8(text.begin(), text.end()), pixelSize);
    const sf::Vector2f inkCorner = RectPosition(line.getLocalBounds());
    const sf::Vector2f inkSize = RectSize(line.getLocalBounds());
    // Two extra pixels leave a margin around the ink, which the position below starts at pixel 1.
    const auto width = static_cast<unsigned>(std::ceil(inkSize.x)) + 2;
    const auto height = static_cast<unsigned>(std::ceil(inkSize.y)) + 2;
    sf::RenderTexture target;
    // The empty image has no pixels, so stamping it changes nothing.
    if (!ready || !ResizeRenderTexture(target, {width, height}))
        return sf::Image();
    // Whole-pixel placement keeps the glyphs as crisp as the font rasteriser made them.
    line.setPosition({1.f - std::floor(inkCorner.x), 1.f - std::floor(inkCorner.y)});
    target.clear(sf::Color::Transparent);
    target.draw(line);
    target.display();
    return target.getTexture().copyToImage();
}

void Lettering::Write(Canvas& canvas, const std::string& text, unsigned pixelSize, float centreX, float centreY,
                      sf::Color ink, sf::Color edge) const
{
    const sf::Image mask = Mask(text, pixelSize);
    const int left = static_cast<int>(std::lround(centreX - static_cast<float>(mask.getSize().x) / 2.f));
    const int top = static_cast<int>(std::lround(centreY - static_cast<float>(mask.getSize().y) / 2.f));
    // The edge goes down first, so the ink covers it except along the lower right.
    canvas.Stamp(mask, left + 1, top + 1, edge);
    canvas.Stamp(mask, left, top, ink);
}

unsigned Lettering::FitSize(const std::string& text, unsigned largest, float width) const
{
    unsigned size = largest;
    // Size 6 is the floor and is returned even when the text is still too wide.
    while (size > 6)
    {
        const sf::Text line = MakeText(font, sf::String::fromUtf8(text.begin(), text.end()), size);
        if (RectSize(line.getLocalBounds()).x <= width)
            break;
        --size;
    }
    return size;
}
