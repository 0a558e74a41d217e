#ifndef TAVORIN_TOOLS_WOOD_HPP
#define TAVORIN_TOOLS_WOOD_HPP

#include "Area.hpp"
#include "Canvas.hpp"
#include "Noise.hpp"

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

/// The look of one kind of timber: its pale and dark tones and how far apart its rings lie.
struct Timber
{
    sf::Color pale;
    sf::Color dark;
    float ringSpacing;
};

/// Honey-coloured oak, the game's everyday board.
extern const Timber Oak;
/// Pale maple, for what stands out: highlights, paddles.
extern const Timber Maple;
/// Dark walnut, for frames, rails and grooves.
extern const Timber Walnut;
/// The dark edge round boards, bats and plaques.
extern const sf::Color DarkRim;
/// The colour of the ball and of the studs that echo it.
extern const sf::Color Ivory;

/// Grain of one board: rings that wander along the board and fine fibres between them.
class Wood
{
public:
    /// \brief A board of the given timber; boards with different seeds have different grain.
    Wood(const Timber& kind, std::uint32_t seed);

    /// \brief The board's colour at a point, grain running along x.
    sf::Color At(float x, float y) const;

private:
    Timber timber;
    Noise noise;
};

/// \brief Paints a board in a rounded box, lit from the top left (a pale upper edge, a dark lower edge),
/// inside a rim of a given width and colour (none by default).
void PaintBoard(Canvas& canvas, const Area& box, float radius, const Wood& wood, float bevel, float rim = 0.f,
                sf::Color rimColour = DarkRim);

/// \brief Paints a maple bat: a dark rim of a given width round a board whose grain runs along its length.
void PaintBat(Canvas& canvas, const Area& box, float radius, float rim, std::uint32_t seed);

/// \brief Paints a round stud (a nail head, a ball) lit from the top left, with its shadow.
void PaintStud(Canvas& canvas, float centreX, float centreY, float radius, sf::Color colour);

/// \brief A painter that lights a shape's rim from the top left over the colours of another painter.
Painter Bevelled(const Distance& shape, const Painter& base, float bevel, float strength);

#endif
