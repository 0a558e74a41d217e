#ifndef TAVORIN_TOOLS_SHEETS_HPP
#define TAVORIN_TOOLS_SHEETS_HPP

#include "Canvas.hpp"

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

class Lettering;

// The pictures drawn over the backgrounds: the menus' sheets, the paddle, the ball, and the icon.

/// Cell of a main menu button: the four buttons stand 40 pixels apart from x 460, clear of the window's edge.
const sf::Vector2u ButtonCell{164, 34};
/// Cell of an options row: the rows start at x 390 and end clear of the volume bars at x 540.
const sf::Vector2u RowCell{138, 34};
/// Cell of the volume bar, which stands in the column from x 540, clear of the window's edge.
const sf::Vector2u VolumeCell{88, 30};
/// Cell of the anti-aliasing value at x 561: centred under the volume bars, inside its row's band.
const sf::Vector2u ValueCell{46, 24};
/// Cell of the spare setting arrows.
const sf::Vector2u ArrowsCell{60, 24};
/// The paddle's picture: a bat as tall as the match lets it travel between its lines.
const sf::Vector2u PaddleSize{10, 50};
/// The ball's picture, a square around the ball.
const sf::Vector2u BallSize{10, 10};

/// \brief The largest label size at which every label of a family of buttons fits its cell.
unsigned LabelSize(const Lettering& lettering, const std::vector<std::string>& labels, sf::Vector2u cell);

/// \brief A button sheet: a plain oak board, then the same board lit up in maple with a gold rim.
Canvas MakeButtonSheet(const Lettering& lettering, const std::string& label, sf::Vector2u cell, unsigned labelSize);

/// \brief The volume bar: four rising blocks in a groove, columns 0 to 4 lighting 0 to 4 of them.
Canvas MakeVolumeSheet();

/// \brief The anti-aliasing value: small plaques reading "8x" and "16x".
Canvas MakeValueSheet(const Lettering& lettering);

/// \brief A spare pair of setting arrows, plain and lit.
Canvas MakeArrowsSheet();

/// \brief A paddle of the match: a maple bat with a dark rim, so it shows on the field.
Canvas MakePaddle();

/// \brief The ball: an ivory ball lit from the top left, round on a transparent square.
Canvas MakeBall();

/// \brief The game's icon: a small playing field on an oak tile.
Canvas MakeIcon();

#endif
