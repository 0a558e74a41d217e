#include "menus/MenuIntent.hpp"

#include <SFML/Window/Event.hpp>

MenuIntent ReadMenuIntent(const sf::Event& event)
{
    if (event.type == sf::Event::Closed)
        return MenuIntent::Quit;
    if (event.type != sf::Event::KeyPressed)
        return MenuIntent::None;
    switch (event.key.code)
    {
    case sf::Keyboard::Escape:
        return MenuIntent::Quit;
    case sf::Keyboard::Return:
        return MenuIntent::Choose;
    case sf::Keyboard::Up:
        return MenuIntent::Up;
    case sf::Keyboard::Down:
        return MenuIntent::Down;
    case sf::Keyboard::Left:
        return MenuIntent::Left;
    case sf::Keyboard::Right:
        return MenuIntent::Right;
    default:
        return MenuIntent::None;
    }
}
