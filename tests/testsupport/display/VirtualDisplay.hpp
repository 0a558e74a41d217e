#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_VIRTUALDISPLAY_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_VIRTUALDISPLAY_HPP

#include "testsupport/process/ChildProcess.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

/// A private X server (Xvfb, 1024 x 768 at 24 bits, no TCP) for one test, with a connection to it
/// and a keyboard that types into whichever window has the focus: the game's, as no window
/// manager runs and the game focuses its own window. Each test has its own server, so tests
/// can run side by side.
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
    std::unique_ptr<ChildProcess> server;
    std::string name;
    _XDisplay* connection = nullptr;
};

#endif
