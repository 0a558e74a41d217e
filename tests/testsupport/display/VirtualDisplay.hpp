#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_VIRTUALDISPLAY_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_VIRTUALDISPLAY_HPP

#include "testsupport/process/ChildProcess.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class WestonCompositor;
struct _XDisplay;

/// A private X server (1024 x 768 at 24 bits, no TCP) for one test, with a connection to it
/// and a keyboard that types into whichever window has the focus. Each test has its own server, so tests
/// can run side by side. The server is the one that TAVORIN_DISPLAY_SERVER chooses (DisplayServer.hpp):
///
/// - Xvfb, where no window manager runs and the game focuses its own window; the keys are XTest's.
/// - Xwayland under Weston's headless compositor (WestonCompositor), as a Wayland session runs the game: Weston's
///   window manager frames and places the windows, but the compositor has no seat to focus one with and the
///   window manager takes back any focus that a client sets, so the keyboard's focus is kept here (Focus) and the
///   keys are sent to that window as the server would deliver them. No pointer is ever moved there: a pointer warp ends Xwayland 22.1
///   under headless Weston, and the game's connection with it.
///
/// The screen is larger than the game's window because the window is placed off the vertical
/// centre and would not fit on a 640 x 480 or 800 x 600 screen.
///
/// An X server resets when its last client leaves; the connection held here keeps it from ever doing
/// so, unless the display is made Unheld, as a server started by xinit with the game as its only client.
/// The server of an Unheld display logs each client's connecting and leaving, which tells how often it
/// has been left without clients, and so reset, whether or not a client was there to suffer from it.
class VirtualDisplay
{
public:
    /// Whether this object stays connected to the server.
    enum class Hold
    {
        Connected,  ///< keys, windows and pixels can be reached; the server never resets
        Unheld      ///< nothing of the server can be reached from here; it resets whenever its last client leaves
    };

    /// \brief Starts the server, logging into logFile, and connects to it unless hold is Unheld; throws if it
    /// does not come up.
    explicit VirtualDisplay(const std::filesystem::path& logFile, Hold hold = Hold::Connected);

    /// \brief Disconnects and stops the server.
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// \brief The value of DISPLAY for a program that should show its windows here, e.g. ":3".
    const std::string& Name() const;

    /// \brief The open connection, for GameWindow; null if the display is Unheld.
    _XDisplay* Connection() const;

    /// \brief The "NAME=value" entries that show a program's windows here: DISPLAY, and under Weston what a Wayland
    /// session adds (WAYLAND_DISPLAY, XDG_SESSION_TYPE).
    std::vector<std::string> Environment() const;

    /// \brief Whether the keys go to window.
    bool HasFocus(unsigned long window) const;

    /// \brief Gives window the keyboard focus, as a window manager would: on Xvfb, Wine's windows take none by
    /// themselves; under Weston no window ever gets the server's.
    void Focus(unsigned long window) const;

    /// \brief Presses a key, given by its X key symbol (XK_Up, XK_Return, XK_w, ... from <X11/keysym.h>).
    void PressKey(unsigned long keySymbol) const;

    /// \brief Releases a key.
    void ReleaseKey(unsigned long keySymbol) const;

    /// \brief Presses and releases each key in turn, all sent in one burst, faster than the game's frames.
    void TapKeys(const std::vector<unsigned long>& keySymbols) const;

    /// \brief Switches the server's key auto-repeat on or off; it is on at start, so a held key repeats.
    void SetAutoRepeat(bool on) const;

    /// What the server of an Unheld display has logged of its clients so far.
    struct ClientLog
    {
        std::size_t connected = 0;  ///< clients connected now
        std::size_t resets = 0;     ///< times that a client left the server without any
    };

    /// \brief Reads the server's log of its clients' connections; an Unheld display's alone keeps one.
    ClientLog Clients() const;

private:
    /// \brief Queues one key event; the caller sends it.
    void QueueKey(unsigned long keySymbol, bool press) const;

    std::filesystem::path log;
    std::unique_ptr<WestonCompositor> compositor;
    std::unique_ptr<ChildProcess> server;
    std::string name;
    _XDisplay* connection = nullptr;
    /// Under Weston, the window that has the keyboard's focus; under Xvfb the server keeps it.
    mutable unsigned long keyWindow = 0;
};

#endif
