#include "app/AudioOutput.hpp"
#include "app/DisplayCheck.hpp"
#include "app/ImageTable.hpp"
#include "app/ScreenLoop.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <cstdlib>

int main()
{
    // Without a window there is no game: a failure to start, not an end.
    if (!CanOpenDisplay())
        return EXIT_FAILURE;
    EnsureAudioOutput();

    // The pictures are read before the window exists; they live as long as the process.
    ImageTable imageTable;
    LoadImageTable(imageTable);

    sf::RenderWindow window(sf::VideoMode(640, 480, 32), "Tavorin", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    std::int8_t screenChoice = 0;
    window.setFramerateLimit(60);

    sf::Event event{};
    RunScreenLoop(window, imageTable, screenChoice, event);
}
