#ifndef TAVORIN_TESTS_TESTSUPPORT_AUDIO_TONEFILE_HPP
#define TAVORIN_TESTS_TESTSUPPORT_AUDIO_TONEFILE_HPP

#include <filesystem>
#include <vector>

/// Sound files of pure tones, for the tests to give the game: each tone is a sine of its own
/// frequency, so that a test can tell it in the sound the game plays.
namespace ToneFile
{
/// A tone: a sine with soft ends from start to end.
struct Tone
{
    double frequency;  ///< Hz
    double start;      ///< seconds from the file's beginning
    double end;        ///< seconds from the file's beginning
};

/// \brief Writes a mono file of the given length at 44100 samples a second in which each tone sounds, with peak
/// its amplitude on a full scale of 1; its folder is made. The extension picks the format: ".wav", ".ogg" (Ogg
/// Vorbis). Throws if the file cannot be written.
void Write(const std::filesystem::path& path, double seconds, const std::vector<Tone>& tones, double peak);
}

#endif
