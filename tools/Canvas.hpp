#ifndef TAVORIN_TOOLS_CANVAS_HPP
#define TAVORIN_TOOLS_CANVAS_HPP

#include "Area.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <string>

/// Signed distance from a point to the edge of a shape: negative inside, positive outside.
using Distance = std::function<float(float x, float y)>;

/// The colour of a shape at a point; pixel centres are at half-pixel coordinates.
using Painter = std::function<sf::Color(float x, float y)>;

/// \brief Mixes two colours, alpha included: 0 gives the first, 1 the second.
sf::Color MixColours(sf::Color from, sf::Color to, float amount);

/// \brief Lightens a colour towards white (amount > 0) or darkens it towards black (amount < 0).
sf::Color Shade(sf::Color colour, float amount);

/// \brief The same colour with another opacity, 0 to 1.
sf::Color WithAlpha(sf::Color colour, float alpha);

/// \brief The rectangle shrunk by a margin on every side (grown for a negative margin).
Area Inset(const Area& box, float by);

/// \brief How far a point lies outside a rectangle with rounded corners (negative inside).
Distance RoundedBox(const Area& box, float radius);

/// \brief A disc.
Distance Disc(float centreX, float centreY, float radius);

/// \brief A stroke of a given width between two points, with round ends.
Distance Stroke(float fromX, float fromY, float toX, float toY, float width);

/// A picture being painted: shapes with smooth edges, masks and other canvases laid over it.
class Canvas
{
public:
    /// \brief A canvas of one colour (transparent by default).
    Canvas(unsigned width, unsigned height, sf::Color background = sf::Color::Transparent);

    /// \brief Width in pixels.
    unsigned GetWidth() const;

    /// \brief Height in pixels.
    unsigned GetHeight() const;

    /// \brief The colour of one pixel.
    sf::Color GetPixel(unsigned x, unsigned y) const;

    /// \brief Paints a shape, smoothing its edge, over the pixels of its bounds.
    void Fill(const Area& bounds, const Distance& shape, const Painter& paint);

    /// \brief Paints a shape of one colour.
    void Fill(const Area& bounds, const Distance& shape, sf::Color colour);

    /// \brief Paints a box of one colour, its corners rounded by a radius (square for 0).
    void Fill(const Area& box, float radius, sf::Color colour);

    /// \brief Lays a colour over the canvas through the alpha of a mask placed at (left, top).
    void Stamp(const sf::Image& mask, int left, int top, sf::Color ink);

    /// \brief Lays another canvas over this one with its top-left corner at (left, top).
    void Overlay(const Canvas& other, int left, int top);

    /// \brief The picture shrunk to a smaller size, each pixel the average of the part of the picture it
    /// covers, weighted by opacity so that a transparent border lends no colour to the edge.
    Canvas Reduced(unsigned width, unsigned height) const;

    /// \brief Writes the picture; the format follows the file's extension. Fully transparent pixels next to
    /// painted ones take their colour, so that smoothing at a fractional position never darkens an edge.
    bool Save(const std::string& path) const;

private:
    /// \brief Lays a colour over one pixel, weighted by a coverage of 0 to 1; points outside are ignored.
    void Blend(int x, int y, sf::Color colour, float coverage = 1.f);

    sf::Image image;
};

#endif
