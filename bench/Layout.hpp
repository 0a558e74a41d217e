#ifndef TAVORIN_BENCH_LAYOUT_HPP
#define TAVORIN_BENCH_LAYOUT_HPP

#include "app/ImageTable.hpp"
#include "framework/Placement.hpp"
#include "framework/Stage.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>
#include <string>
#include <vector>

/// What one of the game's screens shows on its first frame, in drawing order: its background and the
/// sheet cells over it, taken from the screen's own table (menus/, match/); and what it plays. The
/// floor program shows and plays these, and the bench driver tells the screens apart by them. The
/// first cell is always one that stays put (a highlighted item, a paddle).
struct Layout
{
    /// One sprite: a cell of a one-row sheet from the image table, at its place on the screen.
    struct Cell
    {
        Placement placement;
        std::int8_t column;
    };

    std::string name;
    Stage stage;
    std::vector<Cell> cells;

    /// \brief The main menu with its first button highlighted.
    static const Layout& Menu();

    /// \brief The options screen with the controls row highlighted and both volumes full.
    static const Layout& Options();

    /// \brief A match at its start.
    static const Layout& Match();

    /// \brief The layout called name ("menu", "options" or "match"); throws for any other name.
    static const Layout& Named(const std::string& name);

    /// \brief The sprites that draw this layout from the image table, background first.
    std::vector<sf::Sprite> MakeSprites(const ImageTable& imageTable) const;
};

#endif
