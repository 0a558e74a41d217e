#ifndef TAVORIN_TESTS_TESTSUPPORT_DISPLAY_GAMEWINDOW_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DISPLAY_GAMEWINDOW_HPP

#include "testsupport/Outcome.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class VirtualDisplay;

/// \brief Whether a colour read from the screen shows the expected one, up to the renderer's rounding.
bool ShowsColour(sf::Color actual, sf::Color expected);

/// A pixel of the game's window that a test expects, in window coordinates (the game's own
/// 640 x 480 drawing coordinates).
struct ExpectedPixel
{
    int x;
    int y;
    sf::Color colour;
};

/// \brief Whether every pixel shows its colour in the frame (each channel within a small tolerance).
bool FrameShows(const sf::Image& frame, const std::vector<ExpectedPixel>& pixels);

/// The game's window on a VirtualDisplay: its pixels, and the close request that a window
/// manager would send.
class GameWindow
{
public:
    /// \brief The window titled "Tavorin", if the display has one.
    static std::optional<GameWindow> Find(const VirtualDisplay& display);

    /// \brief Whether the window is shown and has the keyboard focus, so that keys reach the game.
    bool IsReady() const;

    /// \brief Gives the shown window the keyboard focus, as a window manager would: Wine's windows take none by
    /// themselves on a server without one, and headless Weston focuses no window (VirtualDisplay::Focus).
    void Focus() const;

    /// \brief Whether every pixel shows its colour now (each channel within a small tolerance).
    bool Shows(const std::vector<ExpectedPixel>& pixels) const;

    /// \brief Polls the screen until every pixel shows its colour (each channel within a small tolerance).
    Outcome WaitForPixels(const std::vector<ExpectedPixel>& pixels, std::chrono::milliseconds timeout) const;

    /// \brief The whole window as the screen shows it now, read in one request and so from one frame;
    /// empty if the window has gone.
    sf::Image Capture() const;

    /// \brief Captures frames until one meets the condition (true) or the time-out has passed (false); frame
    /// holds the last one read either way.
    bool WaitForFrame(const std::function<bool(const sf::Image&)>& condition, std::chrono::milliseconds timeout,
                      sf::Image& frame) const;

    /// \brief Moves the window to the screen's top left corner and gives it a new size, as a player who drags
    /// its border would; the game stretches its drawing over it.
    void Resize(unsigned width, unsigned height) const;

    /// \brief Asks the game to close its window, as the close button of a window manager does.
    void Close() const;

    /// \brief The class that the window gives window managers (WM_CLASS), which a launcher's StartupWMClass names.
    std::string ClassName() const;

private:
    GameWindow(const VirtualDisplay& shownOn, unsigned long id);

    /// \brief The colour of one pixel, as the screen shows it now.
    sf::Color PixelAt(int x, int y) const;

    const VirtualDisplay* display;
    unsigned long window;
};

#endif
