/*
 * Runs the main menu by the MenuButtons table. An event goes from HandleEvent through React and
 * ReadMenuIntent to ReactAsMenu, and Draw shows the cursor that this leaves behind.
 */
#include "menus/MenuScreen.hpp"

#include "assets/AssetPaths.hpp"
#include "menus/MenuIntent.hpp"
#include "menus/MenuLooks.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

MenuScreen::MenuScreen(const sf::Texture* imageTable)
    : CursorScreen(imageTable[MenuStage.background], AssetPath(MenuStage.musicFile), AssetPath(MenuStage.effectFile),
                   {TopButtonChoice, BottomButtonChoice}, TopButtonChoice)
{
    for (std::size_t button = 0; button < MenuButtonCount; ++button)
        PlaceItem(buttons[button], imageTable, MenuButtons[button].placement);
}

bool MenuScreen::HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice)
{
    // With no event polled React is not called, so screenChoice stays as it was and the menu goes
    // on.
    return PollWindowEvent(window, event) && React(event, screenChoice);
}

bool MenuScreen::React(const WindowEvent& event, std::int8_t& screenChoice)
{
    return ReactAsMenu(ReadMenuIntent(event), screenChoice);
}

void MenuScreen::Draw(sf::RenderWindow& window)
{
    DrawBackground(window);
    for (std::size_t button = 0; button < MenuButtonCount; ++button)
    {
        // Each draw sets every button's look anew, so the button that the highlight left needs no
        // resetting.
        buttons[button].SetColumn(MenuButtons[button].choice == GetCursor() ? HighlightedLook : NormalLook);
        buttons[button].DrawTo(window);
    }
    ShowFrame(window);
}
