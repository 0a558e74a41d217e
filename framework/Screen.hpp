#ifndef TAVORIN_FRAMEWORK_SCREEN_HPP
#define TAVORIN_FRAMEWORK_SCREEN_HPP

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>

#include <cstdint>
#include <string>

namespace sf
{
class RenderWindow;
class Texture;
}

/// The top of the audio library's volume scale, where every sound of a new screen starts.
constexpr std::uint8_t FullVolume = 100;

/// A screen of the game: it is its own background sprite and owns one music and one sound effect.
class Screen : public sf::Sprite
{
public:
    /// \brief Shows the background, starts the music from its file and loads the effect.
    Screen(const sf::Texture& background, const std::string& musicPath, const std::string& effectPath);

    /// \brief Shows the background and starts the music from its file.
    Screen(const sf::Texture& background, const std::string& musicPath);

    /// \brief Shows the background only; the music stays unopened and silent.
    explicit Screen(const sf::Texture& background);

    /// \brief Reads the effect's samples from a file; a file that cannot be read leaves it silent.
    void LoadEffect(const std::string& path);

    /// \brief Sets the effect's volume (0 to FullVolume); a larger value is ignored.
    void SetEffectVolume(std::uint8_t volume);

    /// \brief Sets the music's volume (0 to FullVolume); a larger value is ignored.
    void SetMusicVolume(std::uint8_t volume);

    /// \brief Plays the effect from its beginning, cutting it off if it still sounds.
    void PlayEffect();

    /// \brief Draws the background; every frame starts with it.
    void DrawBackground(sf::RenderWindow& window) const;

    /// \brief Shows the finished frame, waiting out the rest of the frame time.
    void ShowFrame(sf::RenderWindow& window) const;

    /// \brief The effect's volume, 0 to FullVolume.
    float GetEffectVolume() const;

    /// \brief The music's volume, 0 to FullVolume.
    float GetMusicVolume() const;

    /// \brief Whether the effect is stopped, paused or playing.
    sf::SoundSource::Status GetEffectStatus() const;

    /// \brief How far into its sound the effect has played.
    sf::Time GetEffectPosition() const;

    /// \brief Whether the music is stopped, paused or playing.
    sf::SoundSource::Status GetMusicStatus() const;

protected:
    /// \brief Stops the music and waits for its streaming thread.
    void StopMusic();

    /// \brief Silences this screen, then ends the process with status 0.
    [[noreturn]] void EndGame();

private:
    sf::Music music;
    sf::SoundBuffer effectBuffer;
    sf::Sound effect;
};

#endif
