#ifndef TAVORIN_FRAMEWORK_ASSETFILECHECK_HPP
#define TAVORIN_FRAMEWORK_ASSETFILECHECK_HPP

#include <optional>
#include <string>

namespace sf
{
class Texture;
}

// The media library trusts what a file's header declares: it divides by a WAV's sample size before
// it knows there is one, sizes buffers from declared lengths and sample rates, and decodes a BMP's
// declared rows from beyond the end of the file. A damaged file would crash the game, freeze it
// while gigabytes are zero-filled, or show garbage. So before a file is handed to the library its
// header is read here, and a file that the library could not play or show faithfully is refused:
// the object stays empty, and one line in the library's own style names the file and says why.

/// \brief The start of the one line about a sound file that may not be opened; the reason and a bracket follow.
std::string SoundFileLineStart(const std::string& path);

/// \brief The start of the one line about a picture file that is not loaded; the reason follows.
std::string PictureFileLineStart(const std::string& path);

/// How the game holds a sound's samples, which bounds the samples that its file may declare.
enum class SoundUse
{
    Streamed,  ///< a music, decoded a moment at a time while it plays
    Held       ///< an effect, decoded whole when it loads
};

/// \brief Why the audio library could not safely play the sound file as used, or nothing if it can.
std::optional<std::string> FindSoundFileFault(const std::string& path, SoundUse use);

/// \brief Why the picture decoder could not faithfully decode the picture file, or nothing if it can.
std::optional<std::string> FindPictureFileFault(const std::string& path);

/// \brief Whether the sound file may be opened; if not, one line on the error stream names it and its fault.
bool MayOpenSoundFile(const std::string& path, SoundUse use);

/// \brief Loads the picture file into the texture if it may be loaded; if it is not loaded, one line on the error
/// stream names it and its fault.
bool LoadPicture(sf::Texture& texture, const std::string& path);

#endif
