#ifndef TAVORIN_TOOLS_NOISE_HPP
#define TAVORIN_TOOLS_NOISE_HPP

#include <cstdint>

/// Pseudo-random numbers and smooth noise from a fixed seed, so that every run of the maker
/// draws the same grain and plays the same hiss.
class Noise
{
public:
    /// \brief A generator whose whole sequence follows from the seed.
    explicit Noise(std::uint32_t seed);

    /// \brief The next value of the sequence, in [0, 1).
    float Next();

    /// \brief The next value of the sequence, in [-1, 1).
    float NextSigned();

    /// \brief Smooth value noise in [0, 1] at a point of the plane; the same point always gives the same value.
    float Smooth(float x, float y) const;

    /// \brief Several octaves of smooth noise added up, in [0, 1]: large swirls with finer detail on top.
    float Fractal(float x, float y, int octaves) const;

private:
    /// \brief A fixed value in [0, 1] for a lattice point.
    float Lattice(std::int32_t x, std::int32_t y) const;

    std::uint32_t seed;
    std::uint32_t state;
};

#endif
