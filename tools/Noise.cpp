/*
 * Two independent sources of pseudo-randomness grow from one seed. The sequence behind Next
 * advances a running state, while the plane noise hashes lattice coordinates with a fixed seed, so
 * drawing numbers from the sequence doesn't alter the picture. Fractal layers Smooth, which blends
 * the four lattice values around a point.
 */
#include "Noise.hpp"

#include <cmath>

namespace
{
// A well-mixed 32-bit hash (lowbias32): neighbouring inputs give unrelated outputs.
std::uint32_t Hash(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

constexpr float HashScale = 1.f / 4294967296.f;

float SmoothStep(float t)
{
    return t * t * (3.f - 2.f * t);
}
}

Noise::Noise(std::uint32_t startSeed) : seed(Hash(startSeed + 0x9e3779b9U)), state(startSeed)
{
}

float Noise::Next()
{
    state = Hash(state + 0x9e3779b9U);
    // Only the top 24 bits are kept, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>(state >> 8) * (1.f / 16777216.f);
}

float Noise::NextSigned()
{
    return 2.f * Next() - 1.f;
}

float Noise::Lattice(std::int32_t x, std::int32_t y) const
{
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(x) ^ Hash(static_cast<std::uint32_t>(y) ^ seed));
    return static_cast<float>(h) * HashScale;
}

float Noise::Smooth(float x, float y) const
{
    // Floor rather than a bare cast keeps cells continuous below zero: x = -0.25 lies in cell -1
    // at fraction 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = SmoothStep(x - fx);
    const float ty = SmoothStep(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves) const
{
    float sum = 0.f;
    float weight = 1.f;
    float total = 0.f;
    for (int octave = 0; octave < octaves; ++octave)
    {
        sum += weight * Smooth(x, y);
        total += weight;
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result in [0, 1]; octaves
    // must be at least 1, or total stays 0.
    return sum / total;
}
