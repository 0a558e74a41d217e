#ifndef TAVORIN_PLATFORM_PLATFORM_HPP
#define TAVORIN_PLATFORM_PLATFORM_HPP

#include <cstdint>
#include <filesystem>
#include <optional>

// What the game needs of the operating system beyond what SFML gives it. Each system has its own
// sources beside this header (posix/, win32/), of which CMake builds one set; no other file of the
// game knows which system it runs on.

/// A first look at the desktop that the window will open on, before the window library looks itself:
/// on X11 that library aborts the process, leaving a core, when it finds no display, so the game asks
/// first and, if the display cannot be reached, says so in one line on the error stream with what to
/// check. A Windows session always has its desktop.
///
/// The X connection is held until the window is open: an X server that resets when its last client
/// leaves (a bare xinit with the game as its only client) would otherwise be resetting just as the
/// window library connects, and turn it away.
class DisplayCheck
{
public:
    /// \brief Looks for the desktop; if it cannot be reached, says why.
    DisplayCheck();

    /// \brief Lets go of the desktop if it is still held.
    ~DisplayCheck();

    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool Reached() const;

    /// \brief Lets go of the desktop, once the window holds its own connection.
    void Close();

private:
    void* connection;  ///< the X display, where there is one to hold
};

/// A check that answers yes or no in a child process, so that what it settles in the child's
/// process (an audio library may settle its output once per process) stays unsettled in the game's.
class ChildCheck
{
public:
    /// \brief Starts check in a child process: a fork of this one, or on Windows this program started
    /// again with an argument that RunChildCheck knows. What the child writes on its error stream is
    /// not shown. Where a launcher left SIGCHLD ignored, its default is given back first, so that the
    /// child's end waits to be read.
    explicit ChildCheck(bool (*check)());

    ChildCheck(const ChildCheck&) = delete;
    ChildCheck& operator=(const ChildCheck&) = delete;

    /// \brief Waits for the child's answer; nothing where it could not be started or waited for, or ended without
    /// giving one (killed by a signal, or with another status).
    std::optional<bool> Answer();

private:
    std::intptr_t child;  ///< the child's process id, or its process handle
};

/// \brief Where this process was started for a ChildCheck, runs check and gives the status that the
/// process is to end with; nothing for the game itself.
std::optional<int> RunChildCheck(int argc, char* argv[], bool (*check)());

/// \brief Sets a variable of the process's environment, unless overwrite is false and it is set already.
void SetEnvironmentEntry(const char* name, const char* value, bool overwrite);

/// \brief The program file that this process runs; empty where the system cannot tell.
std::filesystem::path ProgramFile();

/// \brief Makes each line on the error stream reach its reader at once, where the C library would
/// otherwise hold it back until the process ends.
void UnbufferErrorStream();

#endif
