#include "testsupport/display/WestonCompositor.hpp"

#include "testsupport/Poll.hpp"

#include <X11/Xlib.h>

#include <fstream>
#include <stdexcept>
#include <sys/un.h>

namespace
{
const char* const SocketName = "wayland-0";

// Weston starts the program that its settings name once its modules are loaded, Xwayland's among them, with DISPLAY
// naming Xwayland's display: the program hands its number on through the descriptor that Weston was given as 3.
const char* const ReportProgram = "report-display";
const char* const ReportScript = "#!/bin/sh\nprintf '%s\\n' \"${DISPLAY#:}\" >&3\n";

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}
}

WestonCompositor::WestonCompositor() : runtime("tavorin-weston-")
{
    const std::filesystem::path socket = runtime.Path() / SocketName;
    if (socket.string().size() >= sizeof(sockaddr_un::sun_path))
        throw std::runtime_error("the compositor's socket path is too long: " + socket.string());
    const std::filesystem::path report = runtime.Path() / ReportProgram;
    Write(report, ReportScript);
    std::filesystem::permissions(report, std::filesystem::perms::owner_all);
    Write(runtime.Path() / "weston.ini", "[autolaunch]\npath=" + report.string() + "\n");
}

ChildProcess::Launch WestonCompositor::Launch(const std::filesystem::path& logFile, int numberDescriptor,
                                              unsigned width, unsigned height) const
{
    // No idle time: the compositor would blank its screen after five minutes without input, and it has none.
    return {{"weston", "--backend=headless-backend.so", "--xwayland", "--socket=" + std::string(SocketName),
             "--config=" + (runtime.Path() / "weston.ini").string(), "--idle-time=0",
             "--width=" + std::to_string(width), "--height=" + std::to_string(height)},
            logFile.parent_path(),
            // Weston sets DISPLAY for its clients itself; a compositor or X server that the tests run in is not its.
            {"XDG_RUNTIME_DIR=" + runtime.Path().string(), "WAYLAND_DISPLAY=", "DISPLAY="},
            logFile,
            logFile,
            numberDescriptor};
}

std::vector<std::string> WestonCompositor::Environment() const
{
    return {"WAYLAND_DISPLAY=" + (runtime.Path() / SocketName).string(), "XDG_SESSION_TYPE=wayland"};
}

bool WestonCompositor::WaitForWindowManager(_XDisplay* connection, std::chrono::milliseconds timeout)
{
    const Atom managerSelection = XInternAtom(connection, "WM_S0", False);
    return PollUntil(timeout, [&] { return XGetSelectionOwner(connection, managerSelection) != None; });
}
