// The SFML 3 half of the series layer; CMake builds it where it finds SFML 3.

#include "platform/Platform.hpp"
#include "series/ErrorStreamCapture.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/PlaybackDevice.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <optional>
#include <ostream>

sf::Vector2i RectPosition(const sf::IntRect& rect)
{
    return rect.position;
}

sf::Vector2i RectSize(const sf::IntRect& rect)
{
    return rect.size;
}

sf::Vector2f RectPosition(const sf::FloatRect& rect)
{
    return rect.position;
}

sf::Vector2f RectSize(const sf::FloatRect& rect)
{
    return rect.size;
}

// SFML 3 hands out each event as a variant, and only while one is pending.
bool PollWindowEvent(sf::Window& window, WindowEvent& event)
{
    const std::optional<sf::Event> polled = window.pollEvent();
    if (!polled)
        return false;
    if (polled->is<sf::Event::Closed>())
        event = WindowEvent{WindowEvent::Kind::Closed, sf::Keyboard::Key::Unknown};
    else if (const auto* pressed = polled->getIf<sf::Event::KeyPressed>())
        event = WindowEvent{WindowEvent::Kind::KeyPressed, pressed->code};
    else if (const auto* released = polled->getIf<sf::Event::KeyReleased>())
        event = WindowEvent{WindowEvent::Kind::KeyReleased, released->code};
    else
        event = WindowEvent{};
    return true;
}

sf::VideoMode MakeVideoMode(unsigned width, unsigned height, unsigned bitsPerPixel)
{
    return sf::VideoMode({width, height}, bitsPerPixel);
}

void OpenWindow(sf::Window& window, const sf::VideoMode& mode, const char* title, std::uint32_t style,
                const sf::ContextSettings& context)
{
    window.create(mode, title, style, sf::State::Windowed, context);
}

void ResizeImage(sf::Image& image, sf::Vector2u size, sf::Color colour)
{
    image.resize(size, colour);
}

sf::Color PixelAt(const sf::Image& image, sf::Vector2u place)
{
    return image.getPixel(place);
}

void SetPixelAt(sf::Image& image, sf::Vector2u place, sf::Color colour)
{
    image.setPixel(place, colour);
}

bool ResizeTexture(sf::Texture& texture, sf::Vector2u size)
{
    return texture.resize(size);
}

// SFML 3 asks which speaker each channel is for.
bool OpenMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate)
{
    return file.openFromFile(path, sampleRate, 1, {sf::SoundChannel::Mono});
}

const sf::Texture* SpritePicture(const sf::Sprite& sprite)
{
    return &sprite.getTexture();
}

bool ResizeRenderTexture(sf::RenderTexture& texture, sf::Vector2u size)
{
    return texture.resize(size);
}

bool OpenFont(sf::Font& font, const std::string& path)
{
    return font.openFromFile(path);
}

sf::Text MakeText(const sf::Font& font, const sf::String& line, unsigned pixelSize)
{
    return sf::Text(font, line, pixelSize);
}

// Without a usable output SFML 3 falls back to its silent device by itself, but says so on the
// error stream each time it opens the device; it opens the device with the first sound object.
bool AudioOutputOpens()
{
    const ErrorStreamCapture said;
    {
        const sf::Music probe;
    }
    return said.Text().empty();
}

// miniaudio asks a PulseAudio server for as little buffer as it will give, under a millisecond from a
// null sink and a 256-frame quantum from PipeWire's, which a busy machine cannot keep filled: the sound
// breaks up. The server's client library takes a buffer from the player's setting of 50 ms, about what
// OpenAL Soft asks for in SFML 2; a player's own setting stands.
void AskForSteadyAudioOutput()
{
    SetEnvironmentEntry("PULSE_LATENCY_MSEC", "50", false);
}

void ChooseSilentAudioOutput()
{
    static_cast<void>(sf::PlaybackDevice::setDeviceToNull());
}

// miniaudio tries PulseAudio first, and reads no setting that keeps it from the outputs after it.
std::vector<std::string> PulseAudioEnvironment(const std::string& socketPath)
{
    return {"PULSE_SERVER=unix:" + socketPath};
}

// The same entries: miniaudio goes on past PulseAudio whatever it is told.
std::vector<std::string> PulseAudioFirstEnvironment(const std::string& socketPath)
{
    return PulseAudioEnvironment(socketPath);
}

// SFML 3 stops the program when a music that was never opened is played, where SFML 2 refuses
// with one line: the game keeps SFML 2's line.
void PlayMusic(sf::Music& music)
{
    if (music.getChannelCount() == 0)
    {
        sf::err() << "Failed to play audio stream: sound parameters have not been initialized (call initialize() "
                     "first)"
                  << std::endl;
        return;
    }
    music.play();
}
