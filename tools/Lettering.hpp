#ifndef TAVORIN_TOOLS_LETTERING_HPP
#define TAVORIN_TOOLS_LETTERING_HPP

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>

class Canvas;

/// Text set in one typeface and laid onto canvases like letters cut into or burnt onto wood.
class Lettering
{
public:
    /// \brief Reads the typeface; a missing file is reported and every text then comes out empty.
    explicit Lettering(const std::string& fontPath);

    /// \brief Whether the typeface could be read.
    bool IsReady() const;

    /// \brief Writes the text centred on a point, in ink, with an edge colour offset by (1, 1) beneath it.
    void Write(Canvas& canvas, const std::string& text, unsigned pixelSize, float centreX, float centreY, sf::Color ink,
               sf::Color edge) const;

    /// \brief The largest size, at most a given one, at which the text fits a given width.
    unsigned FitSize(const std::string& text, unsigned largest, float width) const;

private:
    /// \brief The text's coverage as the alpha of a white picture, cropped to the ink.
    sf::Image Mask(const std::string& text, unsigned pixelSize) const;

    sf::Font font;
    bool ready;
};

#endif
