#ifndef TAVORIN_ASSETS_SOUNDFILECHECK_HPP
#define TAVORIN_ASSETS_SOUNDFILECHECK_HPP

#include <cstdint>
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

/// The most samples that an effect's file may declare. An effect's samples are all decoded into memory as
/// it loads, as many as the file declares, before a single one is read, and SFML 2 hands OpenAL a copy
/// of them that it keeps as long as the effect: the game's effects last under a second, and 16 Mi
/// samples (32 MiB of 16 bits, over three minutes of 44.1 kHz stereo; 64 MiB with OpenAL's copy) keep
/// one damaged file within what it may cost. FLAC codes a steady sound so densely that a file of a few
/// kilobytes holds that many.
inline constexpr std::uint64_t MaxEffectSamples = 16 * 1024 * 1024;

/// \brief Why the audio library could not safely play the sound file as used, or nothing if it can.
std::optional<std::string> FindSoundFileFault(const std::string& path, SoundUse use);

/// \brief Whether the sound file may be opened; if not, one line on the error stream names it and its fault.
bool MayOpenSoundFile(const std::string& path, SoundUse use);

#endif
