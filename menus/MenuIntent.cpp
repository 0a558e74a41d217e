/*
 * Turns a raw window event into the one intent that the menu screens act on, so they share the
 * same keys.
 */
#include "menus/MenuIntent.hpp"

#include "series/SfmlSeries.hpp"

MenuIntent ReadMenuIntent(const WindowEvent& event)
{
    if (event.kind == WindowEvent::Kind::Closed)
        return MenuIntent::Quit;
    // Only a key press gets past this test to the switch; without it, releasing a key would act
    // once more after its press.
    if (event.kind != WindowEvent::Kind::KeyPressed)
        return MenuIntent::None;
    switch (event.key)
    {
    case sf::Keyboard::Key::Escape:
        return MenuIntent::Quit;
    case sf::Keyboard::Key::Enter:
        return MenuIntent::Choose;
    case sf::Keyboard::Key::Up:
        return MenuIntent::Up;
    case sf::Keyboard::Key::Down:
        return MenuIntent::Down;
    case sf::Keyboard::Key::Left:
        return MenuIntent::Left;
    case sf::Keyboard::Key::Right:
        return MenuIntent::Right;
    default:
        return MenuIntent::None;
    }
}
