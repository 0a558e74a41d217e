#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_DISPLAYSERVER_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_DISPLAYSERVER_HPP

/// The kind of X server that every VirtualDisplay of a test program starts.
enum class DisplayServer
{
    Xvfb,   ///< a plain X server with no window manager, as a bare X11 desktop gives the game
    Weston  ///< Weston's headless compositor with Xwayland and its window manager, as a Wayland session gives it
};

/// \brief The server that TAVORIN_DISPLAY_SERVER names, "xvfb" (also when it is unset or empty) or "weston"; read
/// once, and throws for any other value.
DisplayServer ChosenDisplayServer();

#endif
