#ifndef TAVORIN_APP_GAMEWINDOW_HPP
#define TAVORIN_APP_GAMEWINDOW_HPP

namespace sf
{
class RenderWindow;
}

/// \brief Opens the game's one window: 640 x 480 at 32 bits per pixel, at most 60 frames a second.
///
/// The window is titled "Tavorin", resizable and closable (without the title-bar flag), with a 24-bit
/// depth buffer, an 8-bit stencil buffer and no anti-aliasing.
void OpenGameWindow(sf::RenderWindow& window);

#endif
