/*
 * Builds a mono sound in memory and writes it as 16-bit samples. Add sums voices into the dry
 * signal and a share of them into a parallel send buffer, which AddRoom turns into echo and mixes
 * back. The order matters: AddRoom hears only what was added before it, Saturate leaves the peak
 * at full scale, and Finish sets the final level and fades, so it belongs last before Write.
 */
#include "Mix.hpp"

#include "series/SfmlSeries.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr double VoiceFadeSeconds = 0.004;

// A comb filter with a damped feedback path, the body of a Schroeder-Moorer room.
class Comb
{
public:
    Comb(std::size_t length, float echo, float dullness) : line(length), feedback(echo), damping(dullness)
    {
    }

    float Process(float input)
    {
        const float out = line[index];
        // A one-pole low-pass: at a damping of 0.25, three quarters of the new sample and a
        // quarter of the old state remain, so the echo grows duller with every trip round the
        // loop.
        filtered = out + damping * (filtered - out);
        // The feedback must stay below 1 for the echo to die away; at 0.8 each round trip is a
        // fifth quieter or more.
        line[index] = input + feedback * filtered;
        index = (index + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
    float filtered = 0.f;
    float feedback;
    float damping;
};

// Spreads one pulse into a series: an input of 1 comes out as -0.5 at once, as 1 after the line's
// length, then as 0.5, 0.25 and so on.
class AllPass
{
public:
    explicit AllPass(std::size_t length) : line(length)
    {
    }

    float Process(float input)
    {
        const float delayed = line[index];
        const float out = delayed - 0.5f * input;
        line[index] = input + 0.5f * delayed;
        index = (index + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
};

// Four combs of unrelated lengths in parallel, then two all-passes to thicken the echoes.
Voice Room(const Voice& send)
{
    std::vector<Comb> combs;
    for (const std::size_t length : {1557, 1617, 1491, 1422})
        combs.emplace_back(length, 0.8f, 0.25f);
    std::vector<AllPass> allPasses;
    for (const std::size_t length : {556, 441})
        allPasses.emplace_back(length);
    // The echo is as long as the send, so a tail running past the end of the mix is cut.
    Voice out(send.size());
    for (std::size_t i = 0; i < send.size(); ++i)
    {
        float sum = 0.f;
        for (Comb& comb : combs)
            sum += comb.Process(send[i]);
        for (AllPass& allPass : allPasses)
            sum = allPass.Process(sum);
        out[i] = sum * 0.25f;
    }
    return out;
}

// Raised-cosine rise from 0 to 1 over a length: no step at either end of a file.
double Fade(std::size_t position, std::size_t length)
{
    // Testing the position first also covers a length of 0, which gives 1 without dividing by
    // zero.
    return position >= length ? 1.0
                              : 0.5 - 0.5 * std::cos(Pi * static_cast<double>(position) / static_cast<double>(length));
}
}

Mix::Mix(double seconds)
    : samples(static_cast<std::size_t>(seconds * SampleRate)), room(static_cast<std::size_t>(seconds * SampleRate))
{
}

void Mix::Add(const Voice& voice, double startSeconds, float gain, float roomSend)
{
    const auto start = static_cast<std::size_t>(std::max(0.0, startSeconds) * SampleRate);
    // Whatever a voice still holds at its very end is faded out, so that no voice stops with a step.
    const auto fade = std::min(voice.size(), static_cast<std::size_t>(VoiceFadeSeconds * SampleRate));
    for (std::size_t i = 0; i < voice.size() && start + i < samples.size(); ++i)
    {
        // The fade counts back from the voice's last sample, which becomes exactly 0. The room
        // receives this value too, after gain and fade.
        const float value = gain * voice[i] * static_cast<float>(Fade(voice.size() - 1 - i, fade));
        samples[start + i] += value;
        room[start + i] += roomSend * value;
    }
}

void Mix::AddRoom(float level)
{
    const Voice echo = Room(room);
    for (std::size_t i = 0; i < echo.size(); ++i)
        samples[i] += level * echo[i];
    // Emptying the send keeps a second call from adding the same echo again.
    std::fill(room.begin(), room.end(), 0.f);
}

void Mix::Saturate(float drive)
{
    float peak = 0.f;
    for (const float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    if (peak <= 0.f)
        return;
    // Dividing by this keeps the peak at 1 while quieter samples rise: at a drive of 1.5, a sample
    // at half the peak becomes 0.635 / 0.905, about 0.70. The drive must not be 0.
    const float curve = std::tanh(drive);
    for (float& sample : samples)
        sample = std::tanh(drive * sample / peak) / curve;
}

void Mix::Finish(float peakDecibels, double fadeInSeconds, double fadeOutSeconds)
{
    // A DC blocker (a very low high-pass) takes out any offset the voices left.
    float previousIn = 0.f;
    float previousOut = 0.f;
    float peak = 0.f;
    for (float& sample : samples)
    {
        const float out = sample - previousIn + 0.9995f * previousOut;
        previousIn = sample;
        sample = previousOut = out;
        peak = std::max(peak, std::fabs(out));
    }
    // Decibels to a factor: -3 gives about 0.708 of full scale. The peak is taken after the DC
    // blocker and before the fades; a silent mix gets 0 instead of a division by zero.
    const double scale = peak > 0.f ? std::pow(10.0, peakDecibels / 20.0) / peak : 0.0;
    const auto fadeIn = static_cast<std::size_t>(fadeInSeconds * SampleRate);
    const auto fadeOut = static_cast<std::size_t>(fadeOutSeconds * SampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(samples[i] * scale * Fade(i, fadeIn) * Fade(samples.size() - 1 - i, fadeOut));
}

bool Mix::Write(const std::string& path) const
{
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f));
    });
    sf::OutputSoundFile file;
    if (!OpenMonoSoundFile(file, path, SampleRate))
        return false;
    file.write(pcm.data(), pcm.size());
    return true;
}
