// The SFML 2 half of the series layer; CMake builds it where it finds SFML 2.

#include "platform/Platform.hpp"
#include "series/SfmlSeries.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <AL/alc.h>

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

// OpenAL Soft asks the sound server for periods of its own, which hold.
void AskForSteadyAudioOutput()
{
}

void ChooseSilentAudioOutput()
{
    SetEnvironmentEntry("ALSOFT_DRIVERS", "null", true);
}

// OpenAL Soft would go on to a sound card where the server fails it.
std::vector<std::string> PulseAudioEnvironment(const std::string& socketPath)
{
    return {"PULSE_SERVER=unix:" + socketPath, "ALSOFT_DRIVERS=pulse"};
}

// An empty list of drivers is OpenAL Soft's own order, as no setting is.
std::vector<std::string> PulseAudioFirstEnvironment(const std::string& socketPath)
{
    return {"PULSE_SERVER=unix:" + socketPath, "ALSOFT_DRIVERS="};
}

void PlayMusic(sf::Music& music)
{
    music.play();
}
