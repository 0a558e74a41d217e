#include "framework/SfmlSeries.hpp"

#include "framework/ErrorStreamCapture.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Config.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <cstdlib>
#include <optional>
#include <ostream>

#if SFML_VERSION_MAJOR >= 3
#include <SFML/Audio/PlaybackDevice.hpp>
#else
#include <AL/alc.h>
#endif

#if SFML_VERSION_MAJOR >= 3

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

void ChooseSilentAudioOutput()
{
    static_cast<void>(sf::PlaybackDevice::setDeviceToNull());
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

#else

sf::Vector2i RectPosition(const sf::IntRect& rect)
{
    return {rect.left, rect.top};
}

sf::Vector2i RectSize(const sf::IntRect& rect)
{
    return {rect.width, rect.height};
}

sf::Vector2f RectPosition(const sf::FloatRect& rect)
{
    return {rect.left, rect.top};
}

sf::Vector2f RectSize(const sf::FloatRect& rect)
{
    return {rect.width, rect.height};
}

// SFML 2 fills a union, whose key code means something only for a key event: typed text shares
// its storage.
bool PollWindowEvent(sf::Window& window, WindowEvent& event)
{
    sf::Event polled{};
    if (!window.pollEvent(polled))
        return false;
    switch (polled.type)
    {
    case sf::Event::Closed:
        event = WindowEvent{WindowEvent::Kind::Closed, sf::Keyboard::Key::Unknown};
        break;
    case sf::Event::KeyPressed:
        event = WindowEvent{WindowEvent::Kind::KeyPressed, polled.key.code};
        break;
    case sf::Event::KeyReleased:
        event = WindowEvent{WindowEvent::Kind::KeyReleased, polled.key.code};
        break;
    default:
        event = WindowEvent{};
        break;
    }
    return true;
}

sf::VideoMode MakeVideoMode(unsigned width, unsigned height, unsigned bitsPerPixel)
{
    return sf::VideoMode(width, height, bitsPerPixel);
}

void OpenWindow(sf::Window& window, const sf::VideoMode& mode, const char* title, std::uint32_t style,
                const sf::ContextSettings& context)
{
    window.create(mode, title, style, context);
}

void ResizeImage(sf::Image& image, sf::Vector2u size, sf::Color colour)
{
    image.create(size.x, size.y, colour);
}

sf::Color PixelAt(const sf::Image& image, sf::Vector2u place)
{
    return image.getPixel(place.x, place.y);
}

void SetPixelAt(sf::Image& image, sf::Vector2u place, sf::Color colour)
{
    image.setPixel(place.x, place.y, colour);
}

bool ResizeTexture(sf::Texture& texture, sf::Vector2u size)
{
    return texture.create(size.x, size.y);
}

bool OpenMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate)
{
    return file.openFromFile(path, sampleRate, 1);
}

const sf::Texture* SpritePicture(const sf::Sprite& sprite)
{
    return sprite.getTexture();
}

bool ResizeRenderTexture(sf::RenderTexture& texture, sf::Vector2u size)
{
    return texture.create(size.x, size.y);
}

bool OpenFont(sf::Font& font, const std::string& path)
{
    return font.loadFromFile(path);
}

sf::Text MakeText(const sf::Font& font, const sf::String& line, unsigned pixelSize)
{
    return sf::Text(line, font, pixelSize);
}

// SFML 2 plays through OpenAL, which reads its settings once per process and neither plays nor
// falls back to silence where its output cannot be opened.
bool AudioOutputOpens()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr)
        return false;
    alcCloseDevice(device);
    return true;
}

void ChooseSilentAudioOutput()
{
    setenv("ALSOFT_DRIVERS", "null", 1);
}

void PlayMusic(sf::Music& music)
{
    music.play();
}

#endif

// SFML 3 counts an empty buffer as playing; SFML 2 plays nothing and stops at once.
void PlayFromStart(sf::Sound& sound, const sf::SoundBuffer& buffer)
{
    sound.setBuffer(buffer);
    if (buffer.getSampleCount() > 0)
        sound.play();
}
