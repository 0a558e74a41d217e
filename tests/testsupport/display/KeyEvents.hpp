#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_KEYEVENTS_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_KEYEVENTS_HPP

#include <SFML/Window/Event.hpp>

/// \brief A made-up key event, as the window would deliver it.
inline sf::Event KeyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

/// \brief A key press.
inline sf::Event Press(sf::Keyboard::Key code)
{
    return KeyEvent(sf::Event::KeyPressed, code);
}

/// \brief A key release.
inline sf::Event Release(sf::Keyboard::Key code)
{
    return KeyEvent(sf::Event::KeyReleased, code);
}

#endif
