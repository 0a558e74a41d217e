#ifndef TAVORIN_BENCH_LAYOUT_HPP
#define TAVORIN_BENCH_LAYOUT_HPP

#include "app/ImageTable.hpp"
#include "framework/AssetPaths.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

/// What one of the game's screens shows on its first frame, in drawing order: its background and the
/// sheet cells over it; and what it plays: its music, streamed from its start, and its effect, loaded
/// and, on the match, played as it starts. The floor program shows and plays these, and the bench
/// driver tells the screens apart by them. The first cell is always one that stays put (a
/// highlighted item, a paddle).
struct Layout
{
    /// One sprite: a cell of a one-row sheet from the image table, at its place on the screen.
    struct Cell
    {
        ImageSlot slot;
        sf::Vector2f position;
        int columns;  ///< 1 for a picture shown whole
        int column;
    };

    std::string name;
    ImageSlot backgroundSlot;
    std::vector<Cell> cells;
    const char* musicFile;   ///< below the asset folder; null for a screen without music
    const char* effectFile;  ///< below the asset folder
    bool playsEffectAtStart;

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
