#include "app/GameWindow.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

namespace
{
// Every screen draws in these pixels, 640 x 480, and the backgrounds cover them exactly.
const sf::VideoMode Mode(640, 480, 32);
const char* const Title = "Tavorin";
const sf::ContextSettings Context(24, 8, 0);
// Every move of the match is counted in frames, so the frame rate is also the game's speed.
constexpr unsigned FrameRate = 60;
}

void OpenGameWindow(sf::RenderWindow& window)
{
    window.create(Mode, Title, sf::Style::Resize | sf::Style::Close, Context);
    window.setFramerateLimit(FrameRate);
}
