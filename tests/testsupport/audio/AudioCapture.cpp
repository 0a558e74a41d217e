#include "testsupport/audio/AudioCapture.hpp"

#include "testsupport/Poll.hpp"
#include "testsupport/audio/WaveStream.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Step between the windows that a search looks at: a quarter window, about 12 ms.
constexpr std::size_t WindowStep = AudioCapture::WindowSamples / 4;

// Room for some seconds of sound, should the listening thread fall behind for a moment.
constexpr int PipeBytes = 1 << 20;

constexpr std::chrono::milliseconds ListenPause(20);

// A Hann window: it keeps each tone's measure free of the other tones of the mix.
const std::array<double, AudioCapture::WindowSamples>& Hann()
{
    static const auto window = [] {
        std::array<double, AudioCapture::WindowSamples> weights{};
        for (std::size_t i = 0; i < weights.size(); ++i)
            weights[i] = 0.5 - 0.5 * std::cos(2.0 * Pi * static_cast<double>(i) / static_cast<double>(weights.size()));
        return weights;
    }();
    return window;
}
}

AudioCapture::AudioCapture(const std::filesystem::path& directory)
    : pipePath(directory / "audio-output.pipe"), settingsPath(directory / "alsoft.conf")
{
    if (mkfifo(pipePath.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the audio pipe " + pipePath.string());
    // Holding both ends open keeps one pipe across all of the game's device openings: the game's
    // open never waits, and the stream of one opening runs straight on into the next one's header.
    pipeDescriptor = open(pipePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipeDescriptor < 0)
        throw std::runtime_error("cannot open the audio pipe " + pipePath.string());
    fcntl(pipeDescriptor, F_SETPIPE_SZ, PipeBytes);

    std::ofstream settings(settingsPath);
    settings << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = " << SampleRate
             << "\n\n[wave]\nfile = " << pipePath.string() << "\n";
    if (!settings)
        throw std::runtime_error("cannot write the audio settings " + settingsPath.string());

    listener = std::thread(&AudioCapture::Listen, this);
}

AudioCapture::~AudioCapture()
{
    stopping = true;
    listener.join();
    close(pipeDescriptor);
}

std::vector<std::string> AudioCapture::Environment() const
{
    return {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + settingsPath.string()};
}

std::size_t AudioCapture::Mark() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.size();
}

bool AudioCapture::WaitForPosition(std::size_t position, std::chrono::milliseconds timeout) const
{
    return PollUntil(timeout, [&] { return Mark() >= position; });
}

double AudioCapture::ToneLevel(double frequency, std::size_t from, std::size_t to) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    double strongest = 0.0;
    for (std::size_t start = from; start + WindowSamples <= std::min(to, timeline.size()); start += WindowStep)
        strongest = std::max(strongest, WindowLevel(frequency, start));
    return strongest;
}

double AudioCapture::SoundLevel(std::size_t from, std::size_t to) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    const std::size_t end = std::min(to, timeline.size());
    if (from >= end)
        return 0.0;
    double power = 0.0;
    for (std::size_t i = from; i < end; ++i)
        power += static_cast<double>(timeline[i]) * static_cast<double>(timeline[i]);
    // A sine of amplitude A has a mean power of A * A / 2.
    return std::sqrt(2.0 * power / static_cast<double>(end - from));
}

double AudioCapture::LatestToneLevel(double frequency) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.size() < WindowSamples ? 0.0 : WindowLevel(frequency, timeline.size() - WindowSamples);
}

::testing::AssertionResult AudioCapture::WaitForTone(double frequency, std::size_t since,
                                                     std::chrono::milliseconds timeout) const
{
    std::size_t start = since;
    const bool heard = PollUntil(timeout, [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return SeekTone(frequency, start);
    });
    if (heard)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no " << frequency << " Hz tone after sample " << since << " within "
                                         << timeout.count() << " ms (strongest level "
                                         << ToneLevel(frequency, since, Mark()) << "); " << State();
}

::testing::AssertionResult AudioCapture::WaitForToneToStop(double frequency, std::chrono::milliseconds timeout) const
{
    if (PollUntil(timeout, [&] { return LatestToneLevel(frequency) < AudibleLevel; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << frequency << " Hz tone still sounds after " << timeout.count()
                                         << " ms (level " << LatestToneLevel(frequency) << "); " << State();
}

::testing::AssertionResult AudioCapture::WaitForToneToEnd(double frequency, std::size_t since,
                                                          std::chrono::milliseconds timeout) const
{
    const ::testing::AssertionResult heard = WaitForTone(frequency, since, timeout);
    if (!heard)
        return heard;
    return WaitForToneToStop(frequency, timeout);
}

void AudioCapture::Listen()
{
    WaveStream stream(SampleRate);
    std::vector<unsigned char> buffer(1 << 16);
    while (!stopping)
    {
        pollfd waiting{pipeDescriptor, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(ListenPause.count())) <= 0)
            continue;
        const ssize_t count = read(pipeDescriptor, buffer.data(), buffer.size());
        if (count <= 0)
            continue;
        const WaveStream::Piece piece = stream.Read(buffer.data(), static_cast<std::size_t>(count));
        const std::lock_guard<std::mutex> lock(mutex);
        timeline.insert(timeline.end(), piece.samples.begin(), piece.samples.end());
        openings += piece.headers;
        if (!piece.problem.empty())
            problem = piece.problem;
    }
}

bool AudioCapture::SeekTone(double frequency, std::size_t& start) const
{
    for (; start + WindowSamples <= timeline.size(); start += WindowStep)
        if (WindowLevel(frequency, start) >= AudibleLevel)
            return true;
    return false;
}

double AudioCapture::WindowLevel(double frequency, std::size_t start) const
{
    // Goertzel's recurrence at the exact frequency, over the windowed samples.
    const double coefficient = 2.0 * std::cos(2.0 * Pi * frequency / SampleRate);
    const auto& weights = Hann();
    double previous = 0.0;
    double beforePrevious = 0.0;
    double weightSum = 0.0;
    for (std::size_t i = 0; i < WindowSamples; ++i)
    {
        const double current = weights[i] * timeline[start + i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
        weightSum += weights[i];
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / weightSum;
}

std::string AudioCapture::State() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    std::string state = "captured " + std::to_string(timeline.size()) + " samples over " + std::to_string(openings) +
                        " device openings";
    if (!problem.empty())
        state += "; the stream held " + problem;
    return state;
}
