// The floor that the bench holds the game against: the least an SFML program does to show and
// play what the game shows and plays. It opens the game's own window, loads the pictures with the
// game's own image table and draws the same background and sprites at the same places, one window
// event a frame; it streams the same music once through and loads the same effect, playing the
// match's as the match starts. It has no game logic and no menu moves.
//
// Usage: tavorin-floor [options|match]
// It starts on the main menu; Return shows and plays the named screen instead, as the game's
// Return does, and the window's close button ends it.

#include "app/GameWindow.hpp"
#include "app/ImageTable.hpp"
#include "assets/AssetPaths.hpp"
#include "bench/Layout.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

namespace
{
// The sound of one screen. These objects outlive every screen, so the audio device stays open
// between screens, as the game keeps it.
struct ScreenSound
{
    sf::Music music;
    sf::SoundBuffer effectBuffer;
    sf::Sound effect{effectBuffer};

    void Play(const Layout& layout)
    {
        music.stop();
        if (layout.stage.musicFile != nullptr && music.openFromFile(AssetPath(layout.stage.musicFile)))
            music.play();
        // As in the game, an effect that cannot be read stays silent.
        static_cast<void>(effectBuffer.loadFromFile(AssetPath(layout.stage.effectFile)));
        effect.setBuffer(effectBuffer);
        if (layout.stage.effectAtStart)
            effect.play();
    }
};
}

int main(int argc, char* argv[])
{
    // As the game does where no audio output opens, and the bench gives it none.
    ChooseSilentAudioOutput();
    ImageTable imageTable;
    LoadImageTable(imageTable);

    sf::RenderWindow window;
    OpenGameWindow(window);

    // A pointer: newer GCCs take a reference that Named returns for one into the temporary name it
    // is given (-Wdangling-reference), while the layouts it returns are static.
    const Layout* const next = argc > 1 ? &Layout::Named(argv[1]) : &Layout::Menu();
    std::vector<sf::Sprite> sprites = Layout::Menu().MakeSprites(imageTable);
    ScreenSound sound;
    sound.Play(Layout::Menu());
    for (;;)
    {
        WindowEvent event;
        if (PollWindowEvent(window, event))
        {
            if (event.kind == WindowEvent::Kind::Closed)
                return 0;
            if (event.kind == WindowEvent::Kind::KeyPressed && event.key == sf::Keyboard::Key::Enter)
            {
                sprites = next->MakeSprites(imageTable);
                sound.Play(*next);
            }
        }
        for (const sf::Sprite& sprite : sprites)
            window.draw(sprite);
        window.display();
    }
}
