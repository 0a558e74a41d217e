#ifndef TAVORIN_MENUS_MENUINTENT_HPP
#define TAVORIN_MENUS_MENUINTENT_HPP

struct WindowEvent;

/// What a window event asks of a menu screen. Each screen decides what the moves do on it.
enum class MenuIntent
{
    None,
    Quit,
    Choose,
    Up,
    Down,
    Left,
    Right
};

/// \brief The intent of one event: closing the window or pressing Escape quits, pressing Return chooses and
/// pressing an arrow key moves; every other event, key releases included, asks for nothing.
MenuIntent ReadMenuIntent(const WindowEvent& event);

#endif
