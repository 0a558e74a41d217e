#include "series/LibraryLines.hpp"

#include "series/ErrorStreamCapture.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <ostream>

namespace
{
// The library's own first line about a sound file that it cannot open, in SFML 2 (the path in quotes,
// which our line keeps) and in SFML 3 (the path on lines of its own), up to the reason.
const std::string SoundLineStart = "Failed to open sound file ";
const std::string SoundReasonStart = "(";
// The library's own line about a picture that it cannot read, up to the path, and from the path's end up
// to the reason.
const std::string PictureLineStart = "Failed to load image ";
const std::string PictureReasonStart = "Reason: ";

std::string Quoted(const std::string& path)
{
    return '"' + path + '"';
}

// The reason in the library's own words: its usual first line gives it in brackets, after the path in
// SFML 2 and before the path's own lines in SFML 3; other lines are taken whole.
std::string SoundReason(const std::string& said, const std::string& path)
{
    std::string reason = said.substr(0, said.find('\n'));
    for (const std::string& usual : {SoundFileLineStart(path), SoundLineStart + SoundReasonStart})
    {
        if (reason.rfind(usual, 0) == 0 && reason.back() == ')')
            return reason.substr(usual.size(), reason.size() - usual.size() - 1);
    }
    return reason.empty() ? "unreadable" : reason;
}

// The reason follows the path on the same line in SFML 2 and on a line of its own in SFML 3. Where the
// library gives none, as when the graphics driver takes no texture of the picture's size, nothing is.
std::optional<std::string> PictureReason(const std::string& said)
{
    const std::size_t reason = said.find(PictureReasonStart);
    if (reason == std::string::npos)
        return std::nullopt;
    const std::size_t start = reason + PictureReasonStart.size();
    return said.substr(start, said.find('\n', start) - start);
}
}

std::string SoundFileLineStart(const std::string& path)
{
    return SoundLineStart + Quoted(path) + " " + SoundReasonStart;
}

std::string PictureFileLineStart(const std::string& path)
{
    return PictureLineStart + Quoted(path) + ". " + PictureReasonStart;
}

std::optional<std::string> OpenSoundFile(sf::InputSoundFile& file, const std::string& path)
{
    const ErrorStreamCapture said;
    if (file.openFromFile(path))
        return std::nullopt;
    return SoundReason(said.Text(), path);
}

TextureLoad LoadTextureFile(sf::Texture& texture, const std::string& path)
{
    TextureLoad load;
    std::string said;
    {
        const ErrorStreamCapture capture;
        load.loaded = texture.loadFromFile(path);
        said = capture.Text();
    }
    if (!load.loaded)
        load.reason = PictureReason(said);
    if (!load.reason)
        sf::err() << said << std::flush;
    return load;
}
