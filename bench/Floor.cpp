// The floor that the bench holds the game against: the least an SFML program does to show what
// the game shows. It opens the game's own window, loads the pictures with the game's own image
// table and draws the same background and sprites at the same places, one window event a frame;
// it plays no sound and has no game logic.
//
// Usage: tavorin-floor [options|match]
// It starts on the main menu's picture; Return shows the named screen's picture instead, as the
// game's Return does, and the window's close button ends it.

#include "app/GameWindow.hpp"
#include "app/ImageTable.hpp"
#include "bench/Layout.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

int main(int argc, char* argv[])
{
    ImageTable imageTable;
    LoadImageTable(imageTable);

    sf::RenderWindow window;
    OpenGameWindow(window);

    const Layout& next = argc > 1 ? Layout::Named(argv[1]) : Layout::Menu();
    std::vector<sf::Sprite> sprites = Layout::Menu().MakeSprites(imageTable);
    for (;;)
    {
        sf::Event event{};
        if (window.pollEvent(event))
        {
            if (event.type == sf::Event::Closed)
                return 0;
            if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Return)
                sprites = next.MakeSprites(imageTable);
        }
        for (const sf::Sprite& sprite : sprites)
            window.draw(sprite);
        window.display();
    }
}
