#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr double Nyquist = SampleRate / 2.0;

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(std::max(seconds, 0.0) * SampleRate);
}

// Adds a sine partial that dies away exponentially (never, for a decay of 0), by turning a phasor:
// much cheaper than calling sin for every sample. Partials at or above the Nyquist rate are left out.
void AddPartial(Voice& voice, double frequency, double amplitude, double decaySeconds)
{
    if (frequency >= Nyquist * 0.95)
        return;
    const double step = 2.0 * Pi * frequency / SampleRate;
    const double damping = decaySeconds > 0.0 ? std::exp(-1.0 / (decaySeconds * SampleRate)) : 1.0;
    const double turnCos = std::cos(step) * damping;
    const double turnSin = std::sin(step) * damping;
    double re = amplitude;
    double im = 0.0;
    for (float& sample : voice)
    {
        sample += static_cast<float>(im);
        const double nextRe = re * turnCos - im * turnSin;
        im = re * turnSin + im * turnCos;
        re = nextRe;
    }
}

// Attack, decay to a sustain level, hold until the note's end, then release.
void Envelope(Voice& voice, double attack, double decay, double sustain, double noteSeconds, double release)
{
    for (std::size_t i = 0; i < voice.size(); ++i)
    {
        const double t = static_cast<double>(i) / SampleRate;
        double level = 0.0;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            level = sustain;
        if (t > noteSeconds)
            level *= std::max(0.0, 1.0 - (t - noteSeconds) / release);
        voice[i] *= static_cast<float>(level);
    }
}

// A short rise at the start of a struck sound, so that no voice begins with a jump.
void SoftenStart(Voice& voice, double seconds)
{
    const std::size_t length = std::min(voice.size(), Samples(seconds));
    for (std::size_t i = 0; i < length; ++i)
        voice[i] *= static_cast<float>(i) / static_cast<float>(length);
}

void LowPass(Voice& voice, double cutoff)
{
    const auto keep = static_cast<float>(std::exp(-2.0 * Pi * cutoff / SampleRate));
    float state = 0.f;
    for (float& sample : voice)
        sample = state = sample + keep * (state - sample);
}

void HighPass(Voice& voice, double cutoff)
{
    const auto keep = static_cast<float>(std::exp(-2.0 * Pi * cutoff / SampleRate));
    float low = 0.f;
    for (float& sample : voice)
    {
        low = sample + keep * (low - sample);
        sample -= low;
    }
}

void Decay(Voice& voice, double seconds)
{
    const auto factor = static_cast<float>(std::exp(-1.0 / (seconds * SampleRate)));
    float level = 1.f;
    for (float& sample : voice)
    {
        sample *= level;
        level *= factor;
    }
}
}

double NoteFrequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Synth::Synth(std::uint32_t seed) : noise(seed)
{
}

Voice Synth::WhiteNoise(double seconds)
{
    Voice voice(Samples(seconds));
    for (float& sample : voice)
        sample = noise.NextSigned();
    return voice;
}

// The numbers of a bar struck by a mallet. It rings for about as many cycles of its note, within
// bounds in seconds, and its overtones die away in shares of that ring. The mallet adds a knock: a
// burst of noise, low-passed at a multiple of the note plus some fixed hertz.
struct Synth::Bar
{
    struct Ring
    {
        double cycles;
        double shortest;
        double longest;
    };

    struct Partial
    {
        double ratio;  // to the note
        double amplitude;
        double ringShare;
    };

    struct Mallet
    {
        double seconds;
        double cutoffPerNote;
        double cutoffHertz;
        double decay;
        float level;
        double rise;  // seconds over which the strike comes in, so that it does not click
    };

    Ring ring;
    Partial partials[3];
    Mallet mallet;
};

Voice Synth::MalletBar(const Bar& bar, double frequency, double seconds)
{
    const double ring = std::clamp(bar.ring.cycles / frequency, bar.ring.shortest, bar.ring.longest);
    // Five rings take the note below a hundredth of its strike: what is left is not heard.
    Voice voice(Samples(std::max(seconds, ring * 5.0)));
    for (const Bar::Partial& partial : bar.partials)
        AddPartial(voice, frequency * partial.ratio, partial.amplitude, ring * partial.ringShare);
    Voice mallet = WhiteNoise(bar.mallet.seconds);
    LowPass(mallet, frequency * bar.mallet.cutoffPerNote + bar.mallet.cutoffHertz);
    Decay(mallet, bar.mallet.decay);
    for (std::size_t i = 0; i < mallet.size(); ++i)
        voice[i] += bar.mallet.level * mallet[i];
    SoftenStart(voice, bar.mallet.rise);
    return voice;
}

Voice Synth::Marimba(double frequency, double seconds)
{
    static constexpr Bar MarimbaBar = {
        // Low bars ring longer than high ones.
        {120.0, 0.12, 0.7},
        // The overtones of a marimba bar lie near 4 and 10 times the note.
        {{1.0, 0.8, 1.0}, {3.93, 0.25, 0.18}, {9.87, 0.08, 0.05}},
        // A soft mallet: a quiet, longer knock, no brighter than the bar's first overtone.
        {0.01, 4.0, 0.0, 0.002, 0.15f, 0.0015},
    };
    return MalletBar(MarimbaBar, frequency, seconds);
}

Voice Synth::Xylophone(double frequency, double seconds)
{
    static constexpr Bar XylophoneBar = {
        // Shorter than the marimba's ring.
        {90.0, 0.08, 0.35},
        // Brighter than the marimba: stronger overtones, on whole multiples of the note.
        {{1.0, 0.75, 1.0}, {3.0, 0.3, 0.3}, {6.0, 0.1, 0.1}},
        // A hard mallet: a louder, shorter click, as bright on every note.
        {0.006, 0.0, 6000.0, 0.0015, 0.25f, 0.001},
    };
    return MalletBar(XylophoneBar, frequency, seconds);
}

Voice Synth::Pluck(double frequency, double seconds, float brightness)
{
    // A delay line filled with noise that loses its highs on every pass: a string's decay.
    const double period = SampleRate / frequency;
    const auto length = static_cast<std::size_t>(period);
    const auto fraction = static_cast<float>(period - static_cast<double>(length));
    Voice line = WhiteNoise(static_cast<double>(length + 1) / SampleRate);
    LowPass(line, 1000.0 + 9000.0 * brightness);
    Voice voice(Samples(seconds + 0.3));
    std::size_t index = 0;
    float previous = 0.f;
    const float damping = 0.996f - 0.002f * (1.f - brightness);
    for (std::size_t i = 0; i < voice.size(); ++i)
    {
        const std::size_t next = (index + 1) % line.size();
        const float out = line[index] + (line[next] - line[index]) * fraction;
        voice[i] = out;
        line[index] = damping * 0.5f * (out + previous);
        previous = out;
        index = next;
    }
    HighPass(voice, 30.0);
    Envelope(voice, 0.002, 0.0, 1.0, seconds, 0.3);
    return voice;
}

Voice Synth::Pad(double frequency, double seconds)
{
    constexpr double Release = 1.2;
    Voice voice(Samples(seconds + Release));
    // Three slightly detuned voices, each a soft, triangle-like stack of odd harmonics.
    for (const double detune : {0.997, 1.0, 1.0035})
        for (int harmonic = 1; harmonic <= 9; harmonic += 2)
            AddPartial(voice, frequency * detune * harmonic, 0.3 / (harmonic * harmonic), 0.0);
    Envelope(voice, std::min(0.8, seconds * 0.5), 0.0, 1.0, seconds, Release);
    return voice;
}

Voice Synth::Bass(double frequency, double seconds)
{
    Voice voice(Samples(seconds + 0.08));
    AddPartial(voice, frequency, 0.7, 0.0);
    AddPartial(voice, frequency * 2.0, 0.25, 0.25);
    AddPartial(voice, frequency * 3.0, 0.1, 0.12);
    for (float& sample : voice)
        sample = std::tanh(1.5f * sample) / 1.5f;
    Envelope(voice, 0.005, 0.2, 0.75, seconds, 0.08);
    return voice;
}

Voice Synth::Lead(double frequency, double seconds)
{
    Voice voice(Samples(seconds + 0.12));
    // A sawtooth's harmonics, tapered off above the eighth for a reedy rather than buzzing tone.
    for (int harmonic = 1; harmonic <= 14; ++harmonic)
        for (const double detune : {0.998, 1.002})
            AddPartial(voice, frequency * detune * harmonic, 0.22 / harmonic * (harmonic > 8 ? 0.4 : 1.0), 0.0);
    Envelope(voice, 0.01, 0.15, 0.7, seconds, 0.12);
    return voice;
}

Voice Synth::Bell(double frequency, double seconds)
{
    Voice voice(Samples(seconds));
    const double partials[][3] = {
        {1.0, 0.6, 1.2}, {2.0, 0.3, 0.8}, {2.76, 0.25, 0.5}, {5.4, 0.12, 0.25}, {8.93, 0.06, 0.12}};
    for (const auto& partial : partials)
        AddPartial(voice, frequency * partial[0], partial[1], partial[2] * std::min(1.0, seconds));
    // The partials still ring at the end of the note: the last part fades them out.
    Envelope(voice, 0.002, 0.0, 1.0, seconds * 0.6, seconds * 0.4);
    return voice;
}

Voice Synth::Kick(float punch)
{
    Voice voice(Samples(0.5));
    double phase = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i)
    {
        const double t = static_cast<double>(i) / SampleRate;
        // The pitch falls fast from a knock to a low thump.
        const double frequency = 48.0 + 110.0 * std::exp(-t * 30.0);
        phase += 2.0 * Pi * frequency / SampleRate;
        voice[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 9.0));
    }
    Voice click = WhiteNoise(0.004);
    LowPass(click, 3000.0);
    for (std::size_t i = 0; i < click.size(); ++i)
        voice[i] += punch * 0.3f * click[i];
    SoftenStart(voice, 0.001);
    return voice;
}

Voice Synth::Snare()
{
    Voice voice = WhiteNoise(0.25);
    HighPass(voice, 1200.0);
    LowPass(voice, 7000.0);
    Decay(voice, 0.05);
    AddPartial(voice, 185.0, 0.5, 0.05);
    AddPartial(voice, 330.0, 0.25, 0.03);
    SoftenStart(voice, 0.001);
    return voice;
}

Voice Synth::HiHat(bool open)
{
    Voice voice = WhiteNoise(open ? 0.35 : 0.08);
    HighPass(voice, 7000.0);
    HighPass(voice, 7000.0);
    Decay(voice, open ? 0.08 : 0.018);
    SoftenStart(voice, 0.0008);
    return voice;
}

Voice Synth::Shaker()
{
    Voice voice = WhiteNoise(0.12);
    HighPass(voice, 4000.0);
    LowPass(voice, 10000.0);
    Envelope(voice, 0.02, 0.03, 0.3, 0.05, 0.05);
    return voice;
}

Voice Synth::WoodBlock(double frequency, double seconds)
{
    // A hollow block rings at a few close, unrelated frequencies and dies away at once.
    Voice voice(Samples(seconds));
    AddPartial(voice, frequency, 0.7, 0.012);
    AddPartial(voice, frequency * 1.58, 0.3, 0.008);
    AddPartial(voice, frequency * 2.61, 0.12, 0.005);
    Voice knock = WhiteNoise(0.004);
    LowPass(knock, 5000.0);
    Decay(knock, 0.001);
    for (std::size_t i = 0; i < knock.size() && i < voice.size(); ++i)
        voice[i] += 0.2f * knock[i];
    SoftenStart(voice, 0.0008);
    return voice;
}
