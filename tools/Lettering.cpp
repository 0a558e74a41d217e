#include "Lettering.hpp"

#include "Canvas.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>

Lettering::Lettering(const std::string& fontPath) : ready(font.loadFromFile(fontPath))
{
}

bool Lettering::IsReady() const
{
    return ready;
}

sf::Image Lettering::Mask(const std::string& text, unsigned pixelSize) const
{
    sf::Text line(sf::String::fromUtf8(text.begin(), text.end()), font, pixelSize);
    const sf::FloatRect ink = line.getLocalBounds();
    const auto width = static_cast<unsigned>(std::ceil(ink.width)) + 2;
    const auto height = static_cast<unsigned>(std::ceil(ink.height)) + 2;
    sf::RenderTexture target;
    if (!ready || !target.create(width, height))
        return sf::Image();
    // Whole-pixel placement keeps the glyphs as crisp as the font rasteriser made them.
    line.setPosition(1.f - std::floor(ink.left), 1.f - std::floor(ink.top));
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
    canvas.Stamp(mask, left + 1, top + 1, edge);
    canvas.Stamp(mask, left, top, ink);
}

unsigned Lettering::FitSize(const std::string& text, unsigned largest, float width) const
{
    unsigned size = largest;
    while (size > 6)
    {
        const sf::Text line(sf::String::fromUtf8(text.begin(), text.end()), font, size);
        if (line.getLocalBounds().width <= width)
            break;
        --size;
    }
    return size;
}
