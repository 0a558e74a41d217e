#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_KEYEVENTS_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_KEYEVENTS_HPP

#include "series/SfmlSeries.hpp"

/// \brief A made-up key press, as the window would deliver it.
inline WindowEvent Press(sf::Keyboard::Key key)
{
    return WindowEvent{WindowEvent::Kind::KeyPressed, key};
}

/// \brief A made-up key release.
inline WindowEvent Release(sf::Keyboard::Key key)
{
    return WindowEvent{WindowEvent::Kind::KeyReleased, key};
}

/// \brief A made-up event of a kind the screens ignore (a resize, typed text, a mouse move) that still
/// carries a key, as a careless reading of the window's events could leave one.
inline WindowEvent OtherEvent(sf::Keyboard::Key key)
{
    return WindowEvent{WindowEvent::Kind::Other, key};
}

#endif
