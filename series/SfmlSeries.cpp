// What the series layer does alike on SFML 2 and SFML 3.

#include "series/SfmlSeries.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

// SFML 3 counts an empty buffer as playing; SFML 2 plays nothing and stops at once.
void PlayFromStart(sf::Sound& sound, const sf::SoundBuffer& buffer)
{
    sound.setBuffer(buffer);
    if (buffer.getSampleCount() > 0)
        sound.play();
}
