#include "app/GameWindow.hpp"

#include "framework/WindowSize.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

namespace
{
constexpr unsigned BitsPerPixel = 32;
const char* const Title = "Tavorin";
// Every move of the match is counted in frames, so the frame rate is also the game's speed.
constexpr unsigned FrameRate = 60;

// Set field by field, as SFML 2 builds the settings with a constructor and SFML 3 as an aggregate;
// anti-aliasing stays at its default, none.
sf::ContextSettings Context()
{
    sf::ContextSettings context;
    context.depthBits = 24;
    context.stencilBits = 8;
    return context;
}
}

void OpenGameWindow(sf::RenderWindow& window)
{
    OpenWindow(window, MakeVideoMode(WindowWidth, WindowHeight, BitsPerPixel), Title,
               sf::Style::Resize | sf::Style::Close, Context());
    window.setFramerateLimit(FrameRate);
}
