#ifndef TAVORIN_APP_DISPLAYCHECK_HPP
#define TAVORIN_APP_DISPLAYCHECK_HPP

struct _XDisplay;

/// A first connection to the X display that the window will open on, made before the window library
/// makes its own: the window library aborts the process, leaving a core, when it finds no display, so
/// the game asks first and, if it cannot be reached, says so in one line on the error stream with
/// what to check.
///
/// The connection is held until the window is open: an X server that resets when its last client
/// leaves (a bare xinit with the game as its only client) would otherwise be resetting just as the
/// window library connects, and turn it away.
class DisplayCheck
{
public:
    /// \brief Connects to the display; if it cannot, reports why.
    DisplayCheck();

    /// \brief Closes the connection if it is still open.
    ~DisplayCheck();

    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    /// \brief Whether the display could be reached.
    bool Reached() const;

    /// \brief Closes the connection, once the window holds its own.
    void Close();

private:
    _XDisplay* connection;
};

#endif
