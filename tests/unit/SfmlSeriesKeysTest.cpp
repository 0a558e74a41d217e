#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/display/GameWindow.hpp"
#include "testsupport/display/VirtualDisplay.hpp"

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Window.hpp>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

// What the series layer's window hands over, read the same way whichever series of the library is
// built in, with real keys from an X server's keyboard.

namespace
{
constexpr std::chrono::seconds Patience(10);

// Every key that a screen of the game reads, as the X server knows it and as the game does.
struct GameKey
{
    unsigned long keySymbol;
    sf::Keyboard::Key key;
};
const GameKey GameKeys[] = {
    {XK_Escape, sf::Keyboard::Key::Escape}, {XK_Return, sf::Keyboard::Key::Enter}, {XK_Left, sf::Keyboard::Key::Left},
    {XK_Right, sf::Keyboard::Key::Right},   {XK_Up, sf::Keyboard::Key::Up},        {XK_Down, sf::Keyboard::Key::Down},
    {XK_w, sf::Keyboard::Key::W},           {XK_s, sf::Keyboard::Key::S},
};

// The next event that is no focus, exposure or other window business, polled until the deadline.
std::optional<WindowEvent> NextGameEvent(sf::Window& window)
{
    WindowEvent event{};
    const bool got = PollUntil(Patience, [&] {
        while (PollWindowEvent(window, event))
        {
            if (event.kind != WindowEvent::Kind::Other)
                return true;
        }
        return false;
    });
    return got ? std::optional<WindowEvent>(event) : std::nullopt;
}

// A display of this process's own, which takes the keys that the test presses. The library connects to
// the display that DISPLAY names as its first window object is made, and holds the connection until the
// process ends: so the display is made once and lasts as long, and its server ends with the process.
const VirtualDisplay& OwnDisplay()
{
    static const VirtualDisplay* const display = [] {
        const auto* made = new VirtualDisplay("/dev/null");
        setenv("DISPLAY", made->Name().c_str(), 1);
        return made;
    }();
    return *display;
}

// A window of the game's title on the test's own display.
class SeriesWindow : public testing::Test
{
protected:
    SeriesWindow() : display(OwnDisplay())
    {
        OpenWindow(window, MakeVideoMode(64, 48), "Tavorin", sf::Style::Default, sf::ContextSettings());
    }

    const VirtualDisplay& display;
    sf::Window window;  // after the display, which it connects to
};

TEST_F(SeriesWindow, EachPollHandsOverOneEventAndEveryKeyOfTheGameKeepsItsCode)
{
    // The window takes the keyboard while it works off its own first events, as the game's loop does.
    std::optional<GameWindow> shown;
    ASSERT_TRUE(PollUntil(Patience, [&] {
        for (WindowEvent ignored{}; PollWindowEvent(window, ignored);)
        {
        }
        return (shown = GameWindow::Find(display)) && shown->IsReady();
    })) << "the window never took the keyboard";

    // All of them in one burst: a poll that took more than one event would lose the others.
    std::vector<unsigned long> keySymbols;
    for (const GameKey& gameKey : GameKeys)
        keySymbols.push_back(gameKey.keySymbol);
    display.TapKeys(keySymbols);
    for (const GameKey& gameKey : GameKeys)
    {
        for (const WindowEvent::Kind kind : {WindowEvent::Kind::KeyPressed, WindowEvent::Kind::KeyReleased})
        {
            const std::optional<WindowEvent> event = NextGameEvent(window);
            ASSERT_TRUE(event) << "no event for key symbol " << gameKey.keySymbol;
            EXPECT_EQ(event->kind, kind) << "key symbol " << gameKey.keySymbol;
            EXPECT_EQ(event->key, gameKey.key) << "key symbol " << gameKey.keySymbol;
        }
    }

    shown->Close();
    const std::optional<WindowEvent> closed = NextGameEvent(window);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->kind, WindowEvent::Kind::Closed);
    EXPECT_EQ(closed->key, sf::Keyboard::Key::Unknown);
}
}
