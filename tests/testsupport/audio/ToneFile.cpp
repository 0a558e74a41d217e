/*
 * Sums the tones as doubles in one buffer, then rounds the finished mix to 16-bit samples and
 * passes them to SFML to write. Nothing clamps the sum, so the amplitudes of tones that overlap
 * must add up to at most 1.
 */
#include "testsupport/audio/ToneFile.hpp"

#include "series/SfmlSeries.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ToneFile
{
namespace
{
constexpr unsigned SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

// Long enough to keep the tones' ends from clicking, short next to the shortest tone.
constexpr double FadeSeconds = 0.02;

// Adds a tone with soft ends to samples.
void Add(std::vector<double>& samples, const Tone& tone, double peak)
{
    const auto first = static_cast<std::size_t>(tone.start * SampleRate);
    // A tone that runs past the file's length is cut there, before its fade-out is complete.
    const auto last = std::min(samples.size(), static_cast<std::size_t>(tone.end * SampleRate));
    for (std::size_t i = first; i < last; ++i)
    {
        const double time = static_cast<double>(i) / SampleRate - tone.start;
        // The smallest factor wins: a tone from 1 s to 2 s has 0.25 at 1.005 s, 1 at 1.5 s and 0.5
        // at 1.99 s.
        const double fade = std::min({1.0, time / FadeSeconds, (tone.end - tone.start - time) / FadeSeconds});
        samples[i] += peak * fade * std::sin(2.0 * Pi * tone.frequency * time);
    }
}
}

void Write(const std::filesystem::path& path, double seconds, const std::vector<Tone>& tones, double peak)
{
    std::vector<double> mix(static_cast<std::size_t>(seconds * SampleRate));
    for (const Tone& tone : tones)
        Add(mix, tone, peak);
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(32767.0 * mix[i]));
    std::filesystem::create_directories(path.parent_path());
    sf::OutputSoundFile file;
    if (!OpenMonoSoundFile(file, path.string(), SampleRate))
        throw std::runtime_error("cannot write the sound file " + path.string());
    file.write(samples.data(), samples.size());
}
}
