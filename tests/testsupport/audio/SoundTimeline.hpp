#ifndef TAVORIN_TESTS_TESTSUPPORT_AUDIO_SOUNDTIMELINE_HPP
#define TAVORIN_TESTS_TESTSUPPORT_AUDIO_SOUNDTIMELINE_HPP

#include <cstddef>
#include <vector>

/// A growing timeline of mono samples at SampleRate, and how loud a tone, or everything, is over
/// stretches of it: what AudioCapture hears, measured.
///
/// Tones are measured over windows of WindowSamples samples: a tone's level is the amplitude of
/// that sine in the mix (1 is full scale), and it counts as heard at AudibleLevel or more.
class SoundTimeline
{
public:
    static constexpr unsigned SampleRate = 44100;
    static constexpr std::size_t WindowSamples = 2048;
    static constexpr double AudibleLevel = 0.02;

    /// \brief Adds samples at the end.
    void Append(const std::vector<float>& samples);

    /// \brief How many samples the timeline holds: the position that the next sample takes.
    std::size_t Size() const;

    /// \brief The strongest level of the tone over the windows that lie within [from, to); 0 if none does.
    double ToneLevel(double frequency, std::size_t from, std::size_t to) const;

    /// \brief The tone's level in the newest window; 0 while the timeline is shorter than a window.
    double LatestToneLevel(double frequency) const;

    /// \brief The level of everything within [from, to), whatever its pitch: the amplitude of a sine of the same
    /// mean power, so AudibleLevel applies; 0 if the timeline holds nothing of that stretch.
    double SoundLevel(std::size_t from, std::size_t to) const;

    /// \brief Moves start on, a quarter window at a time, until the window there is one in which the tone is heard
    /// (true) or until no whole window is left (false), so that a later call goes on from there.
    bool SeekTone(double frequency, std::size_t& start) const;

private:
    /// \brief The tone's level in the window that starts at start.
    double WindowLevel(double frequency, std::size_t start) const;

    std::vector<float> samples;
};

#endif
