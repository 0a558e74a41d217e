#include "testsupport/audio/AudioCapture.hpp"

#include "testsupport/Poll.hpp"
#include "testsupport/audio/WaveStream.hpp"

#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Room for some seconds of sound, should the listening thread fall behind for a moment.
constexpr int PipeBytes = 1 << 20;

constexpr std::chrono::milliseconds ListenPause(20);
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
    return timeline.Size();
}

bool AudioCapture::WaitForPosition(std::size_t position, std::chrono::milliseconds timeout) const
{
    return PollUntil(timeout, [&] { return Mark() >= position; });
}

double AudioCapture::ToneLevel(double frequency, std::size_t from, std::size_t to) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.ToneLevel(frequency, from, to);
}

double AudioCapture::SoundLevel(std::size_t from, std::size_t to) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.SoundLevel(from, to);
}

double AudioCapture::LatestToneLevel(double frequency) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.LatestToneLevel(frequency);
}

Outcome AudioCapture::WaitForTone(double frequency, std::size_t since, std::chrono::milliseconds timeout) const
{
    std::size_t start = since;
    const bool heard = PollUntil(timeout, [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return timeline.SeekTone(frequency, start);
    });
    if (heard)
        return Outcome::Pass();
    std::ostringstream message;
    message << "no " << frequency << " Hz tone after sample " << since << " within " << timeout.count()
            << " ms (strongest level " << ToneLevel(frequency, since, Mark()) << "); " << State();
    return Outcome::Fail(message.str());
}

Outcome AudioCapture::WaitForToneToStop(double frequency, std::chrono::milliseconds timeout) const
{
    if (PollUntil(timeout, [&] { return LatestToneLevel(frequency) < AudibleLevel; }))
        return Outcome::Pass();
    std::ostringstream message;
    message << "the " << frequency << " Hz tone still sounds after " << timeout.count() << " ms (level "
            << LatestToneLevel(frequency) << "); " << State();
    return Outcome::Fail(message.str());
}

Outcome AudioCapture::WaitForToneToEnd(double frequency, std::size_t since, std::chrono::milliseconds timeout) const
{
    const Outcome heard = WaitForTone(frequency, since, timeout);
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
        timeline.Append(piece.samples);
        openings += piece.headers;
        if (!piece.problem.empty())
            problem = piece.problem;
    }
}

std::string AudioCapture::State() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    std::string state = "captured " + std::to_string(timeline.Size()) + " samples over " + std::to_string(openings) +
                        " device openings";
    if (!problem.empty())
        state += "; the stream held " + problem;
    return state;
}
