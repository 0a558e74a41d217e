#ifndef TAVORIN_SERIES_LIBRARYLINES_HPP
#define TAVORIN_SERIES_LIBRARYLINES_HPP

#include <optional>
#include <string>

namespace sf
{
class InputSoundFile;
class Texture;
}

// The library says why it cannot read a file in words that differ between its series, over one line
// or several. The game says it in one line of its own, in the words SFML 2 uses, whichever series it
// runs on: its reason comes from the game's file check or, failing that, from the library's words.

/// \brief The start of the game's one line about a sound file that may not be opened; the reason and a bracket
/// follow.
std::string SoundFileLineStart(const std::string& path);

/// \brief The start of the game's one line about a picture file that is not loaded; the reason follows.
std::string PictureFileLineStart(const std::string& path);

/// \brief Opens the sound file to read it; where the library cannot, its reason, with its own lines held back.
std::optional<std::string> OpenSoundFile(sf::InputSoundFile& file, const std::string& path);

/// What the library made of a picture file that it was asked to load.
struct TextureLoad
{
    bool loaded = false;
    /// Why it did not load it, where it said so; its own lines are then held back, and passed on otherwise.
    std::optional<std::string> reason;
};

/// \brief Loads the picture file into the texture.
TextureLoad LoadTextureFile(sf::Texture& texture, const std::string& path);

#endif
