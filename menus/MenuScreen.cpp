#include "menus/MenuScreen.hpp"

#include "framework/AssetPaths.hpp"
#include "framework/ScreenKind.hpp"
#include "menus/MenuIntent.hpp"
#include "menus/MenuLooks.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace
{
// The buttons' values, as the choices of the screens they lead to. From the top: one player, two
// players, online (NoScreenChoice, as there is no online game) and options.
constexpr std::int8_t FirstButton = ChoiceOf(ScreenKind::OnePlayerMatch);
constexpr std::int8_t LastButton = ChoiceOf(ScreenKind::Options);
}

MenuScreen::MenuScreen(const sf::Texture* imageTable)
    : CursorScreen(imageTable[MenuBackgroundSlot], AssetPath(MenuMusicFile), AssetPath(ClickSoundFile),
                   {FirstButton, LastButton}, FirstButton)
{
    struct Button
    {
        SheetSprite& sprite;
        ImageSlot slot;
        sf::Vector2f position;
    };
    // Stacked on the right-hand side, 40 pixels apart, in the order they are set up.
    const Button buttons[] = {{onePlayerButton, OnePlayerButtonSlot, {460.f, 250.f}},
                              {twoPlayerButton, TwoPlayerButtonSlot, {460.f, 290.f}},
                              {onlineButton, OnlineButtonSlot, {460.f, 330.f}},
                              {optionsButton, OptionsButtonSlot, {460.f, 370.f}}};
    for (const Button& button : buttons)
    {
        button.sprite.Init(&imageTable[button.slot], true, button.position, "");
        button.sprite.SetGrid(SheetRows, LookColumns);
    }
}

bool MenuScreen::HandleEvent(sf::RenderWindow& window, WindowEvent event, std::int8_t& screenChoice)
{
    return PollWindowEvent(window, event) && React(event, screenChoice);
}

bool MenuScreen::React(const WindowEvent& event, std::int8_t& screenChoice)
{
    return ReactAsMenu(ReadMenuIntent(event), screenChoice);
}

void MenuScreen::Draw(sf::RenderWindow& window)
{
    DrawBackground(window);
    SheetSprite* const buttons[] = {&onePlayerButton, &twoPlayerButton, &onlineButton, &optionsButton};
    for (SheetSprite* button : buttons)
        button->SetColumn(NormalLook);
    buttons[GetCursor() - FirstButton]->SetColumn(HighlightedLook);
    for (SheetSprite* button : buttons)
        button->DrawTo(window);
    ShowFrame(window);
}
