#ifndef TAVORIN_TESTS_TESTSUPPORT_AUDIO_AUDIOCAPTURE_HPP
#define TAVORIN_TESTS_TESTSUPPORT_AUDIO_AUDIOCAPTURE_HPP

#include "testsupport/Outcome.hpp"
#include "testsupport/audio/SoundTimeline.hpp"
#include "testsupport/process/ChildProcess.hpp"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Everything the game plays, as one growing SoundTimeline, heard in real time.
///
/// Each capture runs a sound server of its own (PulseAudio, private to its directory) whose one
/// output is a null sink: the server's clock takes the sound from it at the sample rate, as a
/// sound card would, and a recorder (parec) hands all of it, downmixed to one channel, through a
/// pipe to this capture. The game is sent to that server through its environment: OpenAL Soft
/// (SFML 2) and miniaudio (SFML 3) both play through PulseAudio.
///
/// A position in the timeline ("a mark") is a sample count from the start of the capture, and time
/// runs on from then at the sample rate whether the game plays or not, however often its audio
/// device opens and closes: positions keep to the wall clock within about 20 ms (the server's
/// blocks and the recorder's pieces), and do not drift over minutes. A sound lands where the server
/// took it from the game's output buffer, as from a sound card: up to about twice that buffer after
/// the game played or stopped it, which MarkAfterOutput waits out. The game is given no setting: it
/// gets the buffer that a player's game gets from the server, some 50 ms on either series.
///
/// Levels are SoundTimeline's. A sound at the game's full volume measures about 0.6 of its
/// amplitude in its file with OpenAL Soft (0.24 for the fixture's tones) and all of it with
/// miniaudio, and its level follows the game's volume in proportion.
class AudioCapture
{
public:
    static constexpr unsigned SampleRate = SoundTimeline::SampleRate;
    static constexpr double AudibleLevel = SoundTimeline::AudibleLevel;

    /// How much sound the recorder asks the server for at a time: the capture's own lag.
    static constexpr std::chrono::milliseconds RecorderLatency{10};

    /// The longest a sound that the game plays or stops takes to reach the capture: its output buffer,
    /// the server's block (up to as much again) and the recorder's piece, with room for a loaded machine.
    static constexpr std::chrono::milliseconds OutputLatency{200};

    /// \brief Starts the sound server and the recorder in directory and waits until the recorder delivers;
    /// throws if it never does.
    explicit AudioCapture(const std::filesystem::path& directory);

    /// \brief Stops listening, then the recorder and the server.
    ~AudioCapture();

    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// \brief The "NAME=value" entries that make a game play into this capture.
    std::vector<std::string> Environment() const;

    /// \brief The entries that leave a game without an audio output: they send it to a sound server that is not there.
    std::vector<std::string> NoOutputEnvironment() const;

    /// \brief The entries that send a game first to a sound server that is not there, and leave the audio library
    /// the other outputs it tries for a player, the sound card among them: on a machine without one, no output.
    std::vector<std::string> NoServerEnvironment() const;

    /// \brief Whether a line of the game's error output only says that its output runs as Environment() has it.
    static bool IsOutputNotice(const std::string& line);

    /// \brief The position reached so far: later sounds come after it.
    std::size_t Mark() const;

    /// \brief Waits until what the game has played so far has come through its output, and gives the position
    /// then: earlier sounds and their ends come before it, later sounds after it. Throws if the capture stalls.
    std::size_t MarkAfterOutput() const;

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

    /// \brief Where no server listens, beside the capture's own.
    std::string AbsentSocket() const;

    /// \brief The entry that has a client of the server keep its cookie, which it makes if it finds none, in the
    /// server's directory rather than in the tester's home.
    std::string CookieEntry() const;

    std::filesystem::path serverDirectory;
    std::filesystem::path socketPath;
    std::filesystem::path pipePath;
    int pipeDescriptor = -1;
    std::unique_ptr<ChildProcess> server;
    std::unique_ptr<ChildProcess> recorder;

    mutable std::mutex mutex;
    SoundTimeline timeline;

    std::atomic<bool> stopping{false};
    std::thread listener;
};

#endif
