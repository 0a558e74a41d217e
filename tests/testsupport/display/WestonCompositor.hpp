#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_WESTONCOMPOSITOR_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_WESTONCOMPOSITOR_HPP

#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/process/ChildProcess.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct _XDisplay;

/// Weston on its headless backend with Xwayland, the X server that a Wayland session gives X programs such as the
/// game: the runtime folder and settings of one compositor, which a VirtualDisplay starts as its server. Weston's
/// own X window manager frames and places the windows; the compositor has no seat, so it focuses none of them.
class WestonCompositor
{
public:
    /// \brief Makes the compositor's runtime folder with its settings; throws if it cannot.
    WestonCompositor();

    /// \brief Weston with Xwayland on a screen of width x height, logging into logFile, which writes the X
    /// display's number and a newline on numberDescriptor once Xwayland listens, as Xvfb's -displayfd does.
    ChildProcess::Launch Launch(const std::filesystem::path& logFile, int numberDescriptor, unsigned width,
                                unsigned height) const;

    /// \brief What a program's environment holds in this Wayland session besides DISPLAY: the compositor's
    /// socket and the session's type.
    std::vector<std::string> Environment() const;

    /// \brief Waits until Weston's X window manager has taken the screen that connection reaches, so that it frames
    /// every window mapped from then on; Weston starts Xwayland, and Xwayland the manager, on the first client.
    static bool WaitForWindowManager(_XDisplay* connection, std::chrono::milliseconds timeout);

private:
    ScratchDirectory runtime;
};

#endif
