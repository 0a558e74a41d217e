#include "testsupport/Poll.hpp"
#include "testsupport/audio/AudioCapture.hpp"
#include "testsupport/gtest/TestDirectory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

// The capture stands in for a sound card, and the end-to-end tests read time from it: its timeline
// must run on at the sample rate of the wall clock, in small steps, whether anything plays or not. A
// capture that ran as fast as it could, stalled, or came in late bursts would put sounds at the wrong
// positions.

namespace
{
constexpr std::chrono::milliseconds Span(3000);
constexpr std::size_t SpanSamples = static_cast<std::size_t>(Span.count()) * AudioCapture::SampleRate / 1000;

// How far the wall time may miss the span: a few of the recorder's pieces and a loaded machine's pauses
// of the test itself; a capture without pacing would reach the span in a few milliseconds.
constexpr std::chrono::milliseconds SpanAllowance(200);

// The largest step between two looks at the timeline, every few milliseconds: a loaded machine's pause
// of the test fits in it, whole seconds of sound arriving at once do not.
constexpr std::size_t LargestStep = AudioCapture::SampleRate / 2;
}

TEST(AudioCapture, RunsOnAtTheSampleRateInSmallStepsWhileNothingPlays)
{
    const TestDirectory directory("tavorin-capture-");
    const AudioCapture capture(directory.Path());
    const std::size_t start = capture.Mark();
    const auto began = std::chrono::steady_clock::now();
    std::size_t last = start;
    std::size_t largestStep = 0;
    const bool reached = PollUntil(Span + SpanAllowance, [&] {
        const std::size_t mark = capture.Mark();
        largestStep = std::max(largestStep, mark - last);
        last = mark;
        return mark >= start + SpanSamples;
    });
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);

    ASSERT_TRUE(reached) << "reached only sample " << last << " of " << start + SpanSamples;
    EXPECT_GE(took.count(), (Span - SpanAllowance).count()) << "ms for " << Span.count() << " ms of sound";
    EXPECT_LE(largestStep, LargestStep);
    EXPECT_LT(capture.SoundLevel(start, last), AudioCapture::AudibleLevel);
}
