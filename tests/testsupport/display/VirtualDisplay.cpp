#include "testsupport/display/VirtualDisplay.hpp"

#include "testsupport/Files.hpp"
#include "testsupport/display/DisplayServer.hpp"
#include "testsupport/display/WestonCompositor.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
// A loaded machine can take a while to start a server.
constexpr std::chrono::milliseconds StartTimeout(20000);

constexpr unsigned ScreenWidth = 1024;
constexpr unsigned ScreenHeight = 768;

// A request about a window that has just gone (the game ended) must not end the test program,
// which is what Xlib's own handler does; the failed call's result tells the caller instead.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The audit level at which the server logs each client that connects ("client 3 connected from local
// host ...") once it has let it in, which counts it among its clients, and each that leaves ("client 3
// disconnected").
const char* const ClientAuditLevel = "2";
// Such a line: "AUDIT: <date>: <the server's process id>: client 3 connected from local host ( ... )".
const std::string AuditLineStart = "AUDIT: ";
const std::string ClientWord = ": client ";

// Reads the display number that the server writes once it accepts connections.
std::string ReadDisplayNumber(int descriptor)
{
    std::string number;
    // One deadline covers all the reads, so a number that arrives in pieces does not restart the
    // 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (number.empty() || number.back() != '\n')
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{descriptor, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            return "";
        char buffer[16];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // Zero means that the write end was closed before the newline came, as when the server
        // exits early; the constructor turns the empty text into an exception.
        if (count <= 0)
            return "";
        number.append(buffer, static_cast<std::size_t>(count));
    }
    number.pop_back();
    return number;
}
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& logFile, Hold hold) : log(logFile)
{
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the X server");
    if (ChosenDisplayServer() == DisplayServer::Weston)
        compositor = std::make_unique<WestonCompositor>();
    const std::string screen = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
    std::vector<std::string> xvfb = {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"};
    if (hold == Hold::Unheld)
        xvfb.insert(xvfb.end(), {"-audit", ClientAuditLevel});
    server = std::make_unique<ChildProcess>(
        compositor ? compositor->Launch(logFile, numberPipe[1], ScreenWidth, ScreenHeight)
                   : ChildProcess::Launch{xvfb, logFile.parent_path(), {}, logFile, logFile, numberPipe[1]});
    close(numberPipe[1]);
    const std::string number = ReadDisplayNumber(numberPipe[0]);
    close(numberPipe[0]);
    if (number.empty())
        throw std::runtime_error("the X server did not start: " + server->ErrorOutput());
    name = ":" + number;
    if (hold == Hold::Unheld)
        return;

    XSetErrorHandler(IgnoreError);
    connection = XOpenDisplay(name.c_str());
    if (connection == nullptr)
        throw std::runtime_error("cannot connect to the X server " + name);
    if (compositor && !WestonCompositor::WaitForWindowManager(connection, StartTimeout))
        throw std::runtime_error("Weston's X window manager did not start on " + name + ": " + server->ErrorOutput());
}

VirtualDisplay::~VirtualDisplay()
{
    // This runs before the members are destroyed, so the connection closes while the server is
    // still up; ChildProcess then stops it.
    if (connection != nullptr)
        XCloseDisplay(connection);
}

const std::string& VirtualDisplay::Name() const
{
    return name;
}

_XDisplay* VirtualDisplay::Connection() const
{
    return connection;
}

std::vector<std::string> VirtualDisplay::Environment() const
{
    std::vector<std::string> environment{"DISPLAY=" + name};
    if (compositor)
    {
        const std::vector<std::string> session = compositor->Environment();
        environment.insert(environment.end(), session.begin(), session.end());
    }
    return environment;
}

bool VirtualDisplay::HasFocus(unsigned long window) const
{
    if (compositor)
        return keyWindow == window;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(connection, &focus, &revert);
    return focus == window;
}

void VirtualDisplay::Focus(unsigned long window) const
{
    if (compositor)
    {
        keyWindow = window;
        return;
    }
    XSetInputFocus(connection, window, RevertToParent, CurrentTime);
    XFlush(connection);
}

void VirtualDisplay::PressKey(unsigned long keySymbol) const
{
    QueueKey(keySymbol, true);
    XFlush(connection);
}

void VirtualDisplay::ReleaseKey(unsigned long keySymbol) const
{
    QueueKey(keySymbol, false);
    XFlush(connection);
}

void VirtualDisplay::TapKeys(const std::vector<unsigned long>& keySymbols) const
{
    for (const unsigned long keySymbol : keySymbols)
    {
        QueueKey(keySymbol, true);
        QueueKey(keySymbol, false);
    }
    XFlush(connection);
}

void VirtualDisplay::SetAutoRepeat(bool on) const
{
    if (on)
        XAutoRepeatOn(connection);
    else
        XAutoRepeatOff(connection);
    // Waits until the server has handled the request, where a flush would only send it.
    XSync(connection, False);
}

VirtualDisplay::ClientLog VirtualDisplay::Clients() const
{
    ClientLog clients;
    // A client that leaves before it was let in was never counted.
    std::set<std::string> counted;
    for (const std::string& line : Lines(ReadFile(log)))
    {
        const std::size_t client = line.find(ClientWord);
        if (line.rfind(AuditLineStart, 0) != 0 || client == std::string::npos)
            continue;
        std::istringstream words(line.substr(client + ClientWord.size()));
        std::string number;
        std::string event;
        words >> number >> event;
        if (event == "connected")
            counted.insert(number);
        else if (event == "disconnected" && counted.erase(number) == 1 && counted.empty())
            ++clients.resets;
    }
    clients.connected = counted.size();
    return clients;
}

void VirtualDisplay::QueueKey(unsigned long keySymbol, bool press) const
{
    const KeyCode code = XKeysymToKeycode(connection, keySymbol);
    if (code == 0)
        throw std::invalid_argument("the X server's keyboard has no key for symbol " + std::to_string(keySymbol));
    if (!compositor)
    {
        XTestFakeKeyEvent(connection, code, press ? True : False, 0);
        return;
    }
    // The key as the server would deliver it to the focused window, which SFML takes as it takes a typed key. Keys
    // sent so do not repeat while held. Before any window has the focus they reach none, as a server's would.
    if (keyWindow == 0)
        return;
    XEvent event{};
    event.xkey.type = press ? KeyPress : KeyRelease;
    event.xkey.window = keyWindow;
    event.xkey.root = XDefaultRootWindow(connection);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = code;
    XSendEvent(connection, keyWindow, True, press ? KeyPressMask : KeyReleaseMask, &event);
}
