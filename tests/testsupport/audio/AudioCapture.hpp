#ifndef TAVORIN_TESTS_TESTSUPPORT_AUDIO_AUDIOCAPTURE_HPP
#define TAVORIN_TESTS_TESTSUPPORT_AUDIO_AUDIOCAPTURE_HPP

#include "testsupport/Outcome.hpp"
#include "testsupport/audio/SoundTimeline.hpp"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Everything the game plays, as one growing SoundTimeline, heard in real time.
///
/// The game's audio library (OpenAL Soft) is told through its environment to write its output
/// into a named pipe instead of a sound card. It rewrites that stream from a new header each time
/// the game's audio device opens, once or many times in a run of the game, and every opening
/// continues the same timeline here: a position in it ("a mark") is a sample count, and time runs
/// on only while the device is open. Positions are good to about 30 ms.
///
/// Levels are SoundTimeline's. A sound at the game's full volume measures about 0.6 of its
/// amplitude in its file (0.24 for the fixture's tones), and its level follows the game's volume
/// in proportion.
class AudioCapture
{
public:
    static constexpr unsigned SampleRate = SoundTimeline::SampleRate;
    static constexpr double AudibleLevel = SoundTimeline::AudibleLevel;

    /// \brief Makes the pipe and the audio library's settings file in directory and starts listening.
    explicit AudioCapture(const std::filesystem::path& directory);

    /// \brief Stops listening.
    ~AudioCapture();

    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// \brief The "NAME=value" entries that make a game play into this capture.
    std::vector<std::string> Environment() const;

    /// \brief The position reached so far: later sounds come after it.
    std::size_t Mark() const;

    /// \brief Waits until the timeline has reached position.
    bool WaitForPosition(std::size_t position, std::chrono::milliseconds timeout) const;

    /// \brief The strongest level of the tone over the windows that lie within [from, to); 0 if none does.
    double ToneLevel(double frequency, std::size_t from, std::size_t to) const;

    /// \brief The level of everything heard within [from, to), whatever its pitch: the amplitude of a sine of
    /// the same mean power, so AudibleLevel applies; 0 if nothing of that stretch has been captured yet.
    double SoundLevel(std::size_t from, std::size_t to) const;

    /// \brief Waits until the tone is heard in a window that starts at or after since.
    Outcome WaitForTone(double frequency, std::size_t since, std::chrono::milliseconds timeout) const;

    /// \brief Waits until the tone is no longer heard in the newest window.
    Outcome WaitForToneToStop(double frequency, std::chrono::milliseconds timeout) const;

    /// \brief Waits until the tone is heard in a window that starts at or after since and then no longer heard:
    /// a sound started after since has ended, or a burst of them, each cutting off the one before.
    Outcome WaitForToneToEnd(double frequency, std::size_t since, std::chrono::milliseconds timeout) const;

private:
    /// \brief The tone's level in the newest window.
    double LatestToneLevel(double frequency) const;

    /// \brief Reads the pipe until told to stop.
    void Listen();

    /// \brief What a failed wait reports about the capture.
    std::string State() const;

    std::filesystem::path pipePath;
    std::filesystem::path settingsPath;
    int pipeDescriptor = -1;

    mutable std::mutex mutex;
    SoundTimeline timeline;
    std::size_t openings = 0;
    std::string problem;

    std::atomic<bool> stopping{false};
    std::thread listener;
};

#endif
