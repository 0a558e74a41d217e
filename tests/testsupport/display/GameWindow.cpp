/*
 * Finds the game's window through Xlib, reads its pixels and sends it focus, resize and close
 * requests. Find searches the display's window tree by title and wraps the id it gets; the other
 * methods pass that id and the display's shared connection to the X server afresh, so nothing
 * about the window is cached. Single pixels and whole frames go through the same colour decoding
 * and tolerance check. The waiting methods repeat these reads through PollUntil.
 */
#include "testsupport/display/GameWindow.hpp"

#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/display/VirtualDisplay.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
const char* const Title = "Tavorin";

// The drawing is exact at a cell's centre; the tolerance only absorbs rounding in the renderer.
constexpr int ColourTolerance = 3;

// XFetchName reads the WM_NAME property into memory that Xlib allocates, so the name is freed on a
// mismatch too. The match is exact: a longer title that merely contains Title fails.
bool HasTitle(Display* connection, Window window)
{
    char* name = nullptr;
    const bool matches = XFetchName(connection, window, &name) != 0 && name != nullptr && std::string(name) == Title;
    if (name != nullptr)
        XFree(name);
    return matches;
}

// IsViewable means that the window and all its ancestors are mapped; a mapped window inside an
// unmapped parent does not count.
bool IsShown(Display* connection, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(connection, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The window titled Title, searched depth first below parent.
Window FindTitled(Display* connection, Window parent)
{
    Window root = 0;
    Window ignored = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Zero is no valid window id, so it stands for "not found" here and ends this branch of the
    // search. Parent itself is never tested, only what lies below it. The recursion matters
    // because a window manager may put the game's window inside a frame of its own.
    if (XQueryTree(connection, parent, &root, &ignored, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        found = HasTitle(connection, children[i]) ? children[i] : FindTitled(connection, children[i]);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Shifts one colour's bits down to the bottom of the value: with mask 0xFF00, pixel 0x336699 gives
// 0x6600, the shift is 8 and the result 0x66, or 102.
std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // A zero mask has no set bit, so the loop below would never find one to stop at.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    return static_cast<std::uint8_t>((pixel & mask) >> shift);
}

sf::Color ColourAt(XImage* image, int x, int y)
{
    const unsigned long pixel = XGetPixel(image, x, y);
    return sf::Color(Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                     Channel(pixel, image->blue_mask));
}

// Whether every pixel shows its colour, each read by colourAt(x, y).
template <typename ColourAt>
bool AllShow(const std::vector<ExpectedPixel>& pixels, ColourAt colourAt)
{
    for (const ExpectedPixel& pixel : pixels)
        if (!ShowsColour(colourAt(pixel.x, pixel.y), pixel.colour))
            return false;
    return true;
}

std::string Describe(sf::Color colour)
{
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}
}

bool ShowsColour(sf::Color actual, sf::Color expected)
{
    // The channels are promoted to int before the subtraction, so a negative difference survives
    // for std::abs. An expected 100 accepts 97 to 103.
    return std::abs(actual.r - expected.r) <= ColourTolerance && std::abs(actual.g - expected.g) <= ColourTolerance &&
           std::abs(actual.b - expected.b) <= ColourTolerance;
}

bool FrameShows(const sf::Image& frame, const std::vector<ExpectedPixel>& pixels)
{
    const sf::Vector2u size = frame.getSize();
    return AllShow(pixels, [&](int x, int y) {
        // A pixel outside the frame shows nothing.
        if (x < 0 || y < 0 || unsigned(x) >= size.x || unsigned(y) >= size.y)
            return sf::Color::Transparent;
        return PixelAt(frame, {static_cast<unsigned>(x), static_cast<unsigned>(y)});
    });
}

std::optional<GameWindow> GameWindow::Find(const VirtualDisplay& display)
{
    Display* connection = display.Connection();
    const Window window = FindTitled(connection, XDefaultRootWindow(connection));
    if (window == 0)
        return std::nullopt;
    return GameWindow(display, window);
}

bool GameWindow::IsReady() const
{
    return IsShown(display->Connection(), window) && display->HasFocus(window);
}

void GameWindow::Focus() const
{
    // The server refuses the focus for a window that is not shown yet.
    if (IsShown(display->Connection(), window) && !display->HasFocus(window))
        display->Focus(window);
}

sf::Color GameWindow::PixelAt(int x, int y) const
{
    XImage* image = XGetImage(display->Connection(), window, x, y, 1, 1, ~0UL, ZPixmap);
    // A window that has gone shows nothing.
    if (image == nullptr)
        return sf::Color::Transparent;
    const sf::Color colour = ColourAt(image, 0, 0);
    // Frees the pixel data along with the image, so the colour has to be read before this.
    XDestroyImage(image);
    return colour;
}

sf::Image GameWindow::Capture() const
{
    sf::Image frame;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display->Connection(), window, &attributes) == 0)
        return frame;
    XImage* image = XGetImage(display->Connection(), window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), ~0UL, ZPixmap);
    if (image == nullptr)
        return frame;
    ResizeImage(frame, {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)});
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            SetPixelAt(frame, {static_cast<unsigned>(x), static_cast<unsigned>(y)}, ColourAt(image, x, y));
    XDestroyImage(image);
    return frame;
}

bool GameWindow::Shows(const std::vector<ExpectedPixel>& pixels) const
{
    // Each pixel is a request of its own, so a moving picture can yield pixels from different
    // frames; FrameShows on one Capture avoids that.
    return AllShow(pixels, [this](int x, int y) { return PixelAt(x, y); });
}

bool GameWindow::WaitForFrame(const std::function<bool(const sf::Image&)>& condition, std::chrono::milliseconds timeout,
                              sf::Image& frame) const
{
    // Each try overwrites frame. Capture gives an empty image when the window cannot be read, so
    // condition must cope with one.
    return PollUntil(timeout, [&] {
        frame = Capture();
        return condition(frame);
    });
}

void GameWindow::Resize(unsigned width, unsigned height) const
{
    XMoveResizeWindow(display->Connection(), window, 0, 0, width, height);
    // Sends the request without waiting for a reply: the window may still have its old size when
    // this returns.
    XFlush(display->Connection());
}

Outcome GameWindow::WaitForPixels(const std::vector<ExpectedPixel>& pixels, std::chrono::milliseconds timeout) const
{
    if (PollUntil(timeout, [&] { return Shows(pixels); }))
        return Outcome::Pass();
    // The pixels are read again for the report, so it tells what the window shows after the
    // time-out, not what the last try saw.
    std::ostringstream differences;
    for (const ExpectedPixel& pixel : pixels)
    {
        const sf::Color actual = PixelAt(pixel.x, pixel.y);
        if (!ShowsColour(actual, pixel.colour))
            differences << "\n  pixel (" << pixel.x << ", " << pixel.y << ") shows " << Describe(actual)
                        << ", expected " << Describe(pixel.colour);
    }
    return Outcome::Fail("after " + std::to_string(timeout.count()) + " ms:" + differences.str());
}

// Sends the WM_DELETE_WINDOW message of the window manager protocol. The window is not destroyed
// here; the game receives a close request and acts on it itself.
void GameWindow::Close() const
{
    Display* connection = display->Connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    // Format 32 makes the data an array of longs, which is why l is filled.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
}

// Keeps only a pointer, so the display must outlive this object and its copies.
GameWindow::GameWindow(const VirtualDisplay& shownOn, unsigned long id) : display(&shownOn), window(id)
{
}

std::string GameWindow::ClassName() const
{
    XClassHint hint{};
    if (XGetClassHint(display->Connection(), window, &hint) == 0)
        return "";
    // Xlib allocates both strings of the hint, so the class is copied before they are freed.
    const std::string name = hint.res_class != nullptr ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}
