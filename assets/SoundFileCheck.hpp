#ifndef TAVORIN_ASSETS_SOUNDFILECHECK_HPP
#define TAVORIN_ASSETS_SOUNDFILECHECK_HPP

#include <optional>
#include <string>

// The audio library trusts what a sound file's header declares: it divides by a WAV's sample size
// before it knows there is one, and sizes buffers from declared lengths and sample rates. A damaged
// file would crash the game or freeze it while gigabytes are zero-filled. So before a sound file is
// handed to the library its header is read here, and one that the library could not play is refused:
// the sound stays empty, and one line names the file and says why.

/// How the game holds a sound's samples, which bounds the samples that its file may declare.
enum class SoundUse
{
    Streamed,  ///< a music, decoded a moment at a time while it plays
    Held       ///< an effect, decoded whole when it loads
};

/// \brief Why the audio library could not safely play the sound file as used, or nothing if it can.
std::optional<std::string> FindSoundFileFault(const std::string& path, SoundUse use);

/// \brief Whether the sound file may be opened; if not, one line on the error stream names it and its fault.
bool MayOpenSoundFile(const std::string& path, SoundUse use);

#endif
