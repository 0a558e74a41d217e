#ifndef TAVORIN_SERIES_SFMLSERIES_HPP
#define TAVORIN_SERIES_SFMLSERIES_HPP

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The game, its tests and its asset maker build on SFML 2.5 and later 2.x and on SFML 3, which
// changed how a window delivers its events, how windows, pictures, texts and sound files are made
// and rectangles read, and how sound reaches the speakers (OpenAL in SFML 2, miniaudio in SFML 3).
// What differs between the two series is settled here, and only here.

namespace sf
{
class Font;
class Image;
class Music;
class Sound;
class SoundBuffer;
class Sprite;
class OutputSoundFile;
class RenderTexture;
class String;
class Text;
class Texture;
class Window;
struct ContextSettings;
}

/// One window event, the way the game reads it: closing the window, or a key going down or up.
struct WindowEvent
{
    /// The kinds of event that the screens tell apart; every other kind is Other.
    enum class Kind
    {
        Closed,
        KeyPressed,
        KeyReleased,
        Other
    };

    Kind kind = Kind::Other;
    /// The key that went down or up; Unknown for the other kinds.
    sf::Keyboard::Key key = sf::Keyboard::Key::Unknown;
};

// A rectangle's corner and size: members of their own in SFML 3, four numbers in SFML 2.

sf::Vector2i RectPosition(const sf::IntRect& rect);

sf::Vector2i RectSize(const sf::IntRect& rect);

sf::Vector2f RectPosition(const sf::FloatRect& rect);

sf::Vector2f RectSize(const sf::FloatRect& rect);

/// \brief Takes at most one pending event from the window into event; false when none is waiting.
bool PollWindowEvent(sf::Window& window, WindowEvent& event);

/// \brief A video mode of width x height pixels at the given bits per pixel.
sf::VideoMode MakeVideoMode(unsigned width, unsigned height, unsigned bitsPerPixel = 32);

/// \brief Opens the window, not full screen, with the given mode, title, style flags and context.
void OpenWindow(sf::Window& window, const sf::VideoMode& mode, const char* title, std::uint32_t style,
                const sf::ContextSettings& context);

/// \brief Makes the image size.x x size.y pixels, all of one colour.
void ResizeImage(sf::Image& image, sf::Vector2u size, sf::Color colour = sf::Color::Black);

/// \brief The colour of the image's pixel at the given place.
sf::Color PixelAt(const sf::Image& image, sf::Vector2u place);

/// \brief Paints the image's pixel at the given place.
void SetPixelAt(sf::Image& image, sf::Vector2u place, sf::Color colour);

/// \brief Makes the texture size.x x size.y pixels, their content undefined; false when it cannot.
bool ResizeTexture(sf::Texture& texture, sf::Vector2u size);

/// \brief Opens a sound file to write one channel of samples into; false when it cannot.
bool OpenMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate);

/// \brief The picture that a sprite shows; null for an SFML 2 sprite that was never given one.
const sf::Texture* SpritePicture(const sf::Sprite& sprite);

/// \brief Makes the render texture size.x x size.y pixels; false when it cannot.
bool ResizeRenderTexture(sf::RenderTexture& texture, sf::Vector2u size);

/// \brief Whether the audio library can open the system's audio output; what it says meanwhile is not shown.
/// Call it in a child process: it may settle the output for the rest of the process.
bool AudioOutputOpens();

/// \brief Asks the audio library for an output buffer that a busy machine keeps filled, unless the player's own
/// settings ask for one; before the first sound object is made.
void AskForSteadyAudioOutput();

/// \brief Sends all sound to the library's silent output; before the first sound object is made.
void ChooseSilentAudioOutput();

/// \brief The environment entries that keep a process's sound to the PulseAudio server at the socket; where no
/// server listens there, the audio library finds no output, and the game chooses the silent one.
std::vector<std::string> PulseAudioEnvironment(const std::string& socketPath);

/// \brief The environment entries that send a process's sound to the PulseAudio server at the socket first, and leave
/// the audio library the other outputs that it tries for a player who has no setting of its own: where no server
/// listens there, it goes on to the sound card.
std::vector<std::string> PulseAudioFirstEnvironment(const std::string& socketPath);

/// \brief Starts the music; one that was never opened stays silent and says so once.
void PlayMusic(sf::Music& music);

/// \brief Plays the buffer on the sound from its beginning, cutting it off if it still sounds; an empty
/// buffer plays nothing.
void PlayFromStart(sf::Sound& sound, const sf::SoundBuffer& buffer);

/// \brief Opens a font file; false when it cannot.
bool OpenFont(sf::Font& font, const std::string& path);

/// \brief A line of text in the font at the given character size in pixels.
sf::Text MakeText(const sf::Font& font, const sf::String& line, unsigned pixelSize);

#endif
