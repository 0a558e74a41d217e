#ifndef TAVORIN_MENUS_MENUSCREEN_HPP
#define TAVORIN_MENUS_MENUSCREEN_HPP

#include "framework/SheetSprite.hpp"
#include "menus/CursorScreen.hpp"
#include "menus/MenuLayout.hpp"
#include "series/SfmlSeries.hpp"

#include <array>
#include <cstdint>

namespace sf
{
class RenderWindow;
class Texture;
}

/// The main menu: four buttons, a highlight moved with Up and Down, and Return to choose.
class MenuScreen : public CursorScreen
{
public:
    /// \brief Builds the menu over the image table and starts its music.
    explicit MenuScreen(const sf::Texture* imageTable);

    /// \brief Takes at most one event from the window and reacts to it; true when the menu is finished.
    bool HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice);

    /// \brief Reacts to one event; on Return writes the highlighted button to screenChoice and returns true.
    bool React(const WindowEvent& event, std::int8_t& screenChoice);

    /// \brief Draws the background and the buttons, the highlighted one in its second look, and shows the frame.
    void Draw(sf::RenderWindow& window);

private:
    std::array<SheetSprite, MenuButtonCount> buttons;  ///< from the top, as MenuButtons places them
};

#endif
