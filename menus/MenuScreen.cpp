#include "menus/MenuScreen.hpp"

#include "menus/CursorStep.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace
{
constexpr int BackgroundSlot = 1;
constexpr int OnePlayerSlot = 3;
constexpr int TwoPlayerSlot = 4;
constexpr int OnlineSlot = 5;
constexpr int OptionsSlot = 6;

const char* const MusicPath = "./ressources/music/menu.ogg";
const char* const ClickPath = "./ressources/effect/menu.wav";

constexpr std::int8_t FirstButton = 1;
constexpr std::int8_t LastButton = 4;
constexpr std::int8_t NormalLook = 0;
constexpr std::int8_t HighlightedLook = 1;
}

MenuScreen::MenuScreen(const sf::Texture* imageTable) : Screen(imageTable[BackgroundSlot], MusicPath, ClickPath)
{
    struct Button
    {
        SheetSprite& sprite;
        int slot;
        sf::Vector2f position;
    };
    // Stacked on the right-hand side, 40 pixels apart, in the order they are set up.
    const Button buttons[] = {{onePlayerButton, OnePlayerSlot, {460.f, 250.f}},
                              {twoPlayerButton, TwoPlayerSlot, {460.f, 290.f}},
                              {onlineButton, OnlineSlot, {460.f, 330.f}},
                              {optionsButton, OptionsSlot, {460.f, 370.f}}};
    for (const Button& button : buttons)
    {
        button.sprite.Init(&imageTable[button.slot], true, button.position, "");
        button.sprite.SetGrid(1, 2);
    }
}

bool MenuScreen::HandleEvent(sf::RenderWindow& window, sf::Event event, std::int8_t& screenChoice)
{
    if (!window.pollEvent(event))
        return false;
    return React(event, screenChoice);
}

bool MenuScreen::React(const sf::Event& event, std::int8_t& screenChoice)
{
    if (event.type == sf::Event::Closed)
        EndGame();
    if (event.type != sf::Event::KeyPressed)
        return false;
    switch (event.key.code)
    {
    case sf::Keyboard::Escape:
        EndGame();
    case sf::Keyboard::Return:
        StopMusic();
        screenChoice = cursor;
        return true;
    case sf::Keyboard::Up:
        MoveCursor(-1);
        return false;
    case sf::Keyboard::Down:
        MoveCursor(+1);
        return false;
    default:
        return false;
    }
}

void MenuScreen::Draw(sf::RenderWindow& window)
{
    DrawBackground(window);
    SheetSprite* const buttons[] = {&onePlayerButton, &twoPlayerButton, &onlineButton, &optionsButton};
    for (SheetSprite* button : buttons)
        button->SetColumn(NormalLook);
    buttons[cursor - FirstButton]->SetColumn(HighlightedLook);
    for (SheetSprite* button : buttons)
        button->DrawTo(window);
    ShowFrame(window);
}

void MenuScreen::MoveCursor(std::int8_t step)
{
    // The click sounds on every move, also on one that wraps.
    PlayEffect();
    cursor = StepCursor(cursor, step, FirstButton, LastButton);
}

std::int8_t MenuScreen::GetCursor() const
{
    return cursor;
}
