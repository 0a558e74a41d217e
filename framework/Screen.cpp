#include "framework/Screen.hpp"

#include "assets/SoundFileCheck.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>

Screen::Screen(const sf::Texture& background, const std::string& musicPath, const std::string& effectPath)
    : Screen(background, musicPath)
{
    LoadEffect(effectPath);
}

Screen::Screen(const sf::Texture& background, const std::string& musicPath) : Screen(background)
{
    // The music is played once through and never looped; a file that cannot be opened leaves it silent.
    if (MayOpenSoundFile(musicPath, SoundUse::Streamed))
        static_cast<void>(music.openFromFile(musicPath));
    PlayMusic(music);
}

Screen::Screen(const sf::Texture& background) : sf::Sprite(background), effect(effectBuffer)
{
}

void Screen::LoadEffect(const std::string& path)
{
    if (MayOpenSoundFile(path, SoundUse::Held))
        static_cast<void>(effectBuffer.loadFromFile(path));  // an effect that cannot be read stays silent
}

void Screen::SetEffectVolume(std::uint8_t volume)
{
    if (volume <= FullVolume)
        effect.setVolume(volume);
}

void Screen::SetMusicVolume(std::uint8_t volume)
{
    if (volume <= FullVolume)
        music.setVolume(volume);
}

void Screen::PlayEffect()
{
    // The effect never overlaps itself.
    PlayFromStart(effect, effectBuffer);
}

void Screen::DrawBackground(sf::RenderWindow& window) const
{
    window.draw(*this);
}

void Screen::ShowFrame(sf::RenderWindow& window) const
{
    window.display();
}

float Screen::GetEffectVolume() const
{
    return effect.getVolume();
}

float Screen::GetMusicVolume() const
{
    return music.getVolume();
}

sf::SoundSource::Status Screen::GetEffectStatus() const
{
    return effect.getStatus();
}

sf::Time Screen::GetEffectPosition() const
{
    return effect.getPlayingOffset();
}

sf::SoundSource::Status Screen::GetMusicStatus() const
{
    return music.getStatus();
}

void Screen::StopMusic()
{
    music.stop();
}

void Screen::EndGame()
{
    // Ending the process while the music streams can abort inside the audio library's teardown,
    // so the music thread is stopped first.
    music.stop();
    effect.stop();
    std::exit(EXIT_SUCCESS);
}
