#include "testsupport/audio/SoundTimeline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// The capture's measures on made-up sound: a fault here could let an end-to-end test hear a tone that
// was never played, or miss one that was.

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr std::size_t Rate = SoundTimeline::SampleRate;
constexpr std::size_t Window = SoundTimeline::WindowSamples;

struct Tone
{
    double frequency;
    double amplitude;
};

// The sum of the tones over count samples.
std::vector<float> Mix(const std::vector<Tone>& tones, std::size_t count)
{
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        double sum = 0.0;
        for (const Tone& tone : tones)
            sum += tone.amplitude * std::sin(2.0 * Pi * tone.frequency * static_cast<double>(i) / Rate);
        samples[i] = static_cast<float>(sum);
    }
    return samples;
}

std::vector<float> Silence(std::size_t count)
{
    return std::vector<float>(count, 0.f);
}
}

TEST(SoundTimeline, EachToneOfAMixMeasuresItsOwnAmplitudeAndAnAbsentOneStaysInaudible)
{
    // The fixture's tones, as loud as the game plays them at full volume and far quieter.
    const std::vector<Tone> mix = {{300.0, 0.24}, {400.0, 0.03}, {500.0, 0.24}, {700.0, 0.1}, {1000.0, 0.05}};
    SoundTimeline timeline;
    timeline.Append(Mix(mix, Rate));
    for (const Tone& tone : mix)
        EXPECT_NEAR(timeline.ToneLevel(tone.frequency, 0, timeline.Size()), tone.amplitude, 0.005)
            << tone.frequency << " Hz";
    // Absent: the begin sound's tone, and one between two loud tones of the mix.
    for (const double absent : {1500.0, 600.0})
        EXPECT_LT(timeline.ToneLevel(absent, 0, timeline.Size()), SoundTimeline::AudibleLevel / 4) << absent << " Hz";

    SoundTimeline silent;
    silent.Append(Silence(Rate));
    EXPECT_EQ(silent.ToneLevel(300.0, 0, silent.Size()), 0.0);
    EXPECT_EQ(silent.SoundLevel(0, silent.Size()), 0.0);
}

TEST(SoundTimeline, SoundLevelIsTheAmplitudeOfASineOfTheSamePower)
{
    SoundTimeline timeline;
    timeline.Append(Mix({{300.0, 0.24}}, Rate));
    timeline.Append(Silence(Rate));
    EXPECT_NEAR(timeline.SoundLevel(0, Rate), 0.24, 0.001);
    EXPECT_NEAR(timeline.SoundLevel(0, 2 * Rate), 0.24 / std::sqrt(2.0), 0.001);
    EXPECT_EQ(timeline.SoundLevel(Rate, 2 * Rate), 0.0);
    // What has not been captured yet counts for nothing.
    EXPECT_NEAR(timeline.SoundLevel(0, 10 * Rate), 0.24 / std::sqrt(2.0), 0.001);
    EXPECT_EQ(timeline.SoundLevel(2 * Rate, 3 * Rate), 0.0);
}

TEST(SoundTimeline, ATonePlayedAfterAMarkIsFoundThereAndNotBefore)
{
    // Half a second of silence, a tenth of a second of the click's tone, then silence again.
    const std::size_t toneStart = Rate / 2;
    const std::size_t toneEnd = toneStart + Rate / 10;
    SoundTimeline timeline;
    timeline.Append(Silence(toneStart));
    timeline.Append(Mix({{1000.0, 0.24}}, toneEnd - toneStart));

    EXPECT_NEAR(timeline.LatestToneLevel(1000.0), 0.24, 0.005);
    std::size_t start = 0;
    ASSERT_TRUE(timeline.SeekTone(1000.0, start));
    // The first window that holds enough of the tone starts before it, by less than a window.
    EXPECT_GT(start + Window, toneStart);
    EXPECT_LE(start, toneStart);

    timeline.Append(Silence(Rate));
    EXPECT_LT(timeline.LatestToneLevel(1000.0), SoundTimeline::AudibleLevel);
    // Windows that lie wholly before the tone, or after it, do not hear it; one cut short by the end of
    // the stretch is not measured at all.
    EXPECT_LT(timeline.ToneLevel(1000.0, 0, toneStart), SoundTimeline::AudibleLevel);
    EXPECT_LT(timeline.ToneLevel(1000.0, toneEnd, timeline.Size()), SoundTimeline::AudibleLevel);
    EXPECT_EQ(timeline.ToneLevel(1000.0, toneStart, toneStart + Window - 1), 0.0);
    EXPECT_GE(timeline.ToneLevel(1000.0, toneStart, toneEnd), SoundTimeline::AudibleLevel);

    // A search from after the tone finds nothing and stops at the last whole window, to go on from there.
    std::size_t after = toneEnd;
    EXPECT_FALSE(timeline.SeekTone(1000.0, after));
    EXPECT_GT(after + Window, timeline.Size());
    EXPECT_LE(after, timeline.Size());
}
