#include "app/ScreenLoop.hpp"

#include "match/MatchScreen.hpp"
#include "menus/MenuScreen.hpp"
#include "menus/OptionsScreen.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <memory>

namespace
{
// The one screen that exists, held by the loop. The screens share no base class with a virtual
// destructor, as the loop knows each one's class where it builds it; a shared_ptr<void> keeps the
// deleter of the class it was made from, so it runs the right destructor whichever screen it holds.
using ScreenHolder = std::shared_ptr<void>;

// Destroys the previous screen, then builds the next one on the heap.
template <typename ScreenType, typename... Arguments>
ScreenType& BuildScreen(ScreenHolder& currentScreen, Arguments... arguments)
{
    currentScreen.reset();
    auto screen = std::make_shared<ScreenType>(arguments...);
    currentScreen = screen;
    return *screen;
}

// A menu-like screen's frames: one event, then one drawn frame, until it hands back a choice.
template <typename ScreenType>
void RunMenuFrames(ScreenType& screen, sf::RenderWindow& window, WindowEvent& event, std::int8_t& screenChoice)
{
    while (!screen.HandleEvent(window, event, screenChoice))
        screen.Draw(window);
}

// The match's frames: one event, one step of play and one drawn frame, until Escape.
void RunMatchFrames(MatchScreen& match, sf::RenderWindow& window, WindowEvent& event)
{
    while (!match.HandleEvent(window, event))
    {
        match.Update();
        match.Draw(window);
    }
}
}

ScreenKind ChooseScreen(std::int8_t& screenChoice)
{
    const auto kind = static_cast<ScreenKind>(screenChoice);
    switch (kind)
    {
    case ScreenKind::Menu:
    case ScreenKind::OnePlayerMatch:
    case ScreenKind::TwoPlayerMatch:
    case ScreenKind::Options:
        return kind;
    }
    // Every other value names no screen and gives a fresh main menu.
    screenChoice = ChoiceOf(ScreenKind::Menu);
    return ScreenKind::Menu;
}

void RunScreenLoop(sf::RenderWindow& window, const ImageTable& imageTable, std::int8_t& screenChoice,
                   WindowEvent& event)
{
    // SFML closes its audio device when the last sound object goes and opens it anew for the next
    // one, which would add tens of milliseconds to every screen change: the audio library waits for
    // its mixing thread and sets up all its voices again. This empty buffer keeps the device open
    // while the screens come and go. It is static, like the screen, so that a screen that ends the
    // game still closes the device on its way out; and it is made here, after start-up has chosen
    // the audio output.
    static const sf::SoundBuffer audioDeviceHold;
    // The screen has static storage so that when a screen ends the game from inside its event step,
    // exit still destroys it, before the hold above: its music and sounds are released and the audio
    // device closes cleanly. Exit destroys statics in the reverse order of their making, and these
    // two are made here, after the audio library's own (its device's lock among them). A screen held
    // outside a function would be made before those where the library is linked into the program,
    // as in the downloads, and destroyed after them: its sounds would take a lock already freed, and
    // the game could hang on its way out.
    static ScreenHolder currentScreen;
    for (;;)
    {
        const ScreenKind kind = ChooseScreen(screenChoice);
        switch (kind)
        {
        case ScreenKind::Menu:
            RunMenuFrames(BuildScreen<MenuScreen>(currentScreen, imageTable.data()), window, event, screenChoice);
            break;
        case ScreenKind::OnePlayerMatch:
        case ScreenKind::TwoPlayerMatch:
            RunMatchFrames(
                BuildScreen<MatchScreen>(currentScreen, imageTable.data(), kind == ScreenKind::TwoPlayerMatch), window,
                event);
            break;
        case ScreenKind::Options:
            RunMenuFrames(BuildScreen<OptionsScreen>(currentScreen, imageTable.data()), window, event, screenChoice);
            break;
        }
        currentScreen.reset();
    }
}
