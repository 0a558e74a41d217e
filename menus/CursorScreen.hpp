#ifndef TAVORIN_MENUS_CURSORSCREEN_HPP
#define TAVORIN_MENUS_CURSORSCREEN_HPP

#include "framework/Screen.hpp"
#include "menus/MenuIntent.hpp"

#include <cstdint>
#include <string>

class SheetSprite;
struct Placement;

namespace sf
{
class Texture;
}

/// A screen with a highlight over its buttons or rows: the main menu and the options screen. The
/// rules of moving and choosing are the same on both and live here. Escape and closing the window
/// end the game; Up and Down move the highlight by one with a click, also when it wraps from one
/// end to the other; Return ends the screen and hands the highlighted value on as the next screen
/// choice, so each button's or row's value is the choice of the screen that it leads to.
class CursorScreen : public Screen
{
public:
    /// \brief Clicks and moves the highlight by one, wrapping at both ends.
    void MoveCursor(std::int8_t step);

    /// \brief The highlighted value.
    std::int8_t GetCursor() const;

protected:
    /// The values that the highlight takes, from the top of the screen's list or from its end.
    struct CursorRange
    {
        std::int8_t first;
        std::int8_t last;
    };

    /// \brief Shows the background, starts the music, loads the click, and highlights start.
    CursorScreen(const sf::Texture& background, const std::string& musicPath, const std::string& clickPath,
                 CursorRange range, std::int8_t start);

    /// \brief Shows the background, with no music, and highlights start; the click is loaded after.
    CursorScreen(const sf::Texture& background, CursorRange range, std::int8_t start);

    /// \brief Puts an item at its place with the picture of its slot, cut into its columns of looks.
    static void PlaceItem(SheetSprite& item, const sf::Texture* imageTable, const Placement& placement);

    /// \brief Acts on the intents that every such screen shares; true when the screen is finished.
    bool ReactAsMenu(MenuIntent intent, std::int8_t& screenChoice);

private:
    CursorRange range;
    std::int8_t cursor;
};

#endif
