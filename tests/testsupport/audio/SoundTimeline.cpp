/*
 * Keeps the samples in one growing vector and measures loudness by position in it. Append adds at
 * the end, so a position keeps meaning the same sample. The tone measures choose where windows
 * start and leave the level to WindowLevel, while SoundLevel sums the power of the raw samples.
 * Nothing here locks, so a caller that appends on another thread must guard these calls itself.
 */
#include "testsupport/audio/SoundTimeline.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Step between the windows that a search looks at: a quarter window, about 12 ms.
constexpr std::size_t WindowStep = SoundTimeline::WindowSamples / 4;

// A Hann window: it keeps each tone's measure free of the other tones of the mix.
const std::array<double, SoundTimeline::WindowSamples>& Hann()
{
    // Built at the first call and kept, as WindowLevel goes through the whole table for each
    // window.
    static const auto window = [] {
        std::array<double, SoundTimeline::WindowSamples> weights{};
        for (std::size_t i = 0; i < weights.size(); ++i)
            weights[i] = 0.5 - 0.5 * std::cos(2.0 * Pi * static_cast<double>(i) / static_cast<double>(weights.size()));
        return weights;
    }();
    return window;
}
}

void SoundTimeline::Append(const std::vector<float>& more)
{
    samples.insert(samples.end(), more.begin(), more.end());
}

std::size_t SoundTimeline::Size() const
{
    return samples.size();
}

double SoundTimeline::ToneLevel(double frequency, std::size_t from, std::size_t to) const
{
    double strongest = 0.0;
    // With from 0 and to 3000, windows start at 0 and 512; one at 1024 would end at 3072 and is
    // left out.
    for (std::size_t start = from; start + WindowSamples <= std::min(to, samples.size()); start += WindowStep)
        strongest = std::max(strongest, WindowLevel(frequency, start));
    return strongest;
}

double SoundTimeline::LatestToneLevel(double frequency) const
{
    return samples.size() < WindowSamples ? 0.0 : WindowLevel(frequency, samples.size() - WindowSamples);
}

double SoundTimeline::SoundLevel(std::size_t from, std::size_t to) const
{
    const std::size_t end = std::min(to, samples.size());
    // Also keeps end - from, unsigned and a divisor below, from being zero or wrapping round.
    if (from >= end)
        return 0.0;
    double power = 0.0;
    for (std::size_t i = from; i < end; ++i)
        power += static_cast<double>(samples[i]) * static_cast<double>(samples[i]);
    // A sine of amplitude A has a mean power of A * A / 2.
    return std::sqrt(2.0 * power / static_cast<double>(end - from));
}

bool SoundTimeline::SeekTone(double frequency, std::size_t& start) const
{
    for (; start + WindowSamples <= samples.size(); start += WindowStep)
        if (WindowLevel(frequency, start) >= AudibleLevel)
            return true;
    return false;
}

// Does not check the range: start + WindowSamples must not exceed the size of samples.
double SoundTimeline::WindowLevel(double frequency, std::size_t start) const
{
    // Goertzel's recurrence at the exact frequency, over the windowed samples.
    const double coefficient = 2.0 * std::cos(2.0 * Pi * frequency / SampleRate);
    const auto& weights = Hann();
    double previous = 0.0;
    double beforePrevious = 0.0;
    double weightSum = 0.0;
    for (std::size_t i = 0; i < WindowSamples; ++i)
    {
        const double current = weights[i] * samples[start + i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
        weightSum += weights[i];
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A sine of amplitude A yields a magnitude of about A * weightSum / 2, so this gives A back.
    // Rounding can leave the power just below 0, hence the max.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / weightSum;
}
