#ifndef TAVORIN_TOOLS_SYNTH_HPP
#define TAVORIN_TOOLS_SYNTH_HPP

#include "Noise.hpp"

#include <cstdint>
#include <vector>

/// Samples per second of every sound of the game.
constexpr unsigned SampleRate = 44100;

/// One sound as samples in [-1, 1] at the sample rate.
using Voice = std::vector<float>;

/// \brief The frequency in hertz of a MIDI note number (69 is A at 440 Hz).
double NoteFrequency(int midiNote);

/// The game's instruments. Each call gives one note, ringing out past its written length where
/// the instrument does; noisy sounds draw from the synth's own seeded generator.
class Synth
{
public:
    /// \brief A synth whose noises follow from the seed.
    explicit Synth(std::uint32_t seed);

    /// \brief A marimba bar struck by a soft mallet: warm, woody, ringing a little.
    Voice Marimba(double frequency, double seconds);

    /// \brief A xylophone bar: brighter and shorter than the marimba.
    Voice Xylophone(double frequency, double seconds);

    /// \brief A plucked string (Karplus-Strong): brightness 0 to 1.
    Voice Pluck(double frequency, double seconds, float brightness);

    /// \brief A soft sustained pad of detuned voices that swells in and fades out.
    Voice Pad(double frequency, double seconds);

    /// \brief A round bass note with a firm start.
    Voice Bass(double frequency, double seconds);

    /// \brief A reedy lead with a quick start and a short fade.
    Voice Lead(double frequency, double seconds);

    /// \brief A bell: inharmonic partials that ring for a while.
    Voice Bell(double frequency, double seconds);

    /// \brief A bass drum: a falling thump.
    Voice Kick(float punch);

    /// \brief A snare drum: a short tone under a burst of noise.
    Voice Snare();

    /// \brief A hi-hat, closed (short) or open (longer).
    Voice HiHat(bool open);

    /// \brief A shaker: a soft swish of noise.
    Voice Shaker();

    /// \brief A wood block: a dry hollow knock.
    Voice WoodBlock(double frequency, double seconds);

private:
    /// The numbers that make a struck bar a marimba's or a xylophone's.
    struct Bar;

    /// \brief A bar struck by a mallet, sounding as its numbers say.
    Voice MalletBar(const Bar& bar, double frequency, double seconds);

    /// \brief White noise of a given length.
    Voice WhiteNoise(double seconds);

    Noise noise;
};

#endif
