#include "app/ScreenLoop.hpp"

#include "menus/MenuScreen.hpp"
#include "menus/OptionsScreen.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

namespace
{
constexpr std::int8_t OptionsChoice = 4;

// The one screen that exists. It has static storage so that when a screen ends the game from
// inside its event step, exit still destroys it: its music and sounds are released and the audio
// device closes cleanly.
std::shared_ptr<void> currentScreen;

// Destroys the previous screen, then builds the next one on the heap.
template <typename ScreenType, typename... Arguments>
ScreenType& BuildScreen(Arguments... arguments)
{
    currentScreen.reset();
    auto screen = std::make_shared<ScreenType>(arguments...);
    currentScreen = screen;
    return *screen;
}

// A menu-like screen's frames: one event, then one drawn frame, until it hands back a choice.
template <typename ScreenType>
void RunMenuFrames(ScreenType& screen, sf::RenderWindow& window, sf::Event& event, std::int8_t& screenChoice)
{
    while (!screen.HandleEvent(window, event, screenChoice))
        screen.Draw(window);
}
}

ScreenKind ChooseScreen(std::int8_t& screenChoice)
{
    if (screenChoice == OptionsChoice)
        return ScreenKind::Options;
    // The match is still to come: until then its choices give the menu.
    screenChoice = 0;
    return ScreenKind::Menu;
}

void RunScreenLoop(sf::RenderWindow& window, const ImageTable& imageTable, std::int8_t& screenChoice, sf::Event& event)
{
    for (;;)
    {
        switch (ChooseScreen(screenChoice))
        {
        case ScreenKind::Options:
            RunMenuFrames(BuildScreen<OptionsScreen>(imageTable.data()), window, event, screenChoice);
            break;
        case ScreenKind::Menu:
        default:
            RunMenuFrames(BuildScreen<MenuScreen>(imageTable.data()), window, event, screenChoice);
            break;
        }
        currentScreen.reset();
    }
}
