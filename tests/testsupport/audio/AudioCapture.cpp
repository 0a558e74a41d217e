#include "testsupport/audio/AudioCapture.hpp"

#include "series/SfmlSeries.hpp"

#include "testsupport/Poll.hpp"

#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// Room for some seconds of sound, should the listening thread fall behind for a moment.
constexpr int PipeBytes = 1 << 20;

constexpr std::chrono::milliseconds ListenPause(20);

// A loaded machine can take a while to start a server.
constexpr std::chrono::milliseconds StartTimeout(20000);

// How long a loaded machine may hold up the capture before it counts as stalled.
constexpr std::chrono::milliseconds StallTimeout(5000);

// OpenAL Soft 1.19 says this each time it opens its device when the server holds back the start of
// its sound until its buffer is full; it plays as usual.
const std::string PrebufferNotice = "AL lib: (EE) ALCpulsePlayback_reset: Non-0 prebuf, ";

// The server's one output, and so its default: what the game plays into and the recorder listens to.
const std::string SinkName = "capture";

// Whether a server accepts connections on the socket.
bool Accepts(const std::filesystem::path& socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool accepted =
        descriptor >= 0 && connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return accepted;
}

// Whether the descriptor has something to read.
bool Readable(int descriptor)
{
    pollfd waiting{descriptor, POLLIN, 0};
    return poll(&waiting, 1, 0) > 0;
}

// The sound server, its files in serverDirectory, away from the tester's own settings, and off any
// desktop: no display to launch a session bus on, no bus to join. It loads only the null sink and
// the socket, which takes any client of this machine. A null sink that never rewinds hands on each
// piece of sound once, as it takes it, so the recorder hears it at once; without shared memory, a
// killed client leaves none behind. Run by root, as in CI, it warns that it is no system-wide
// server, which is not wanted here, and runs all the same.
ChildProcess::Launch ServerLaunch(const std::filesystem::path& directory, const std::filesystem::path& serverDirectory,
                                  const std::filesystem::path& socketPath)
{
    const std::string sink =
        "module-null-sink sink_name=" + SinkName +
        " format=float32le channels=2 norewinds=1 rate=" + std::to_string(AudioCapture::SampleRate);
    const std::string socket =
        "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" + socketPath.string();
    const std::string home = serverDirectory.string();
    return {{"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--disable-shm",
             "--load=" + sink, "--load=" + socket},
            directory,
            {"HOME=" + home, "XDG_CONFIG_HOME=" + home, "XDG_RUNTIME_DIR=" + home,
             "DISPLAY=", "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home + "/no-bus"},
            directory / "sound-server.log",
            directory / "sound-server.log"};
}

// How a program of the capture fares, for a failure's message: "runs", or what ended it and what it wrote.
std::string Fare(ChildProcess& program)
{
    if (program.IsRunning())
        return "runs";
    return "has ended (" + program.WaitForExit(std::chrono::milliseconds(0)) + ") writing:\n" + program.ErrorOutput();
}
}

AudioCapture::AudioCapture(const std::filesystem::path& directory)
    : serverDirectory(directory / "sound-server"),
      socketPath(serverDirectory / "socket"),
      pipePath(directory / "sound.pipe")
{
    if (socketPath.string().size() >= sizeof(sockaddr_un::sun_path))
        throw std::runtime_error("the sound server's socket path is too long: " + socketPath.string());
    std::filesystem::create_directory(serverDirectory);
    server = std::make_unique<ChildProcess>(ServerLaunch(directory, serverDirectory, socketPath));
    if (!PollUntil(StartTimeout, [&] { return Accepts(socketPath) || !server->IsRunning(); }) || !Accepts(socketPath))
        throw std::runtime_error("the sound server did not start: it " + Fare(*server));

    if (mkfifo(pipePath.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the sound pipe " + pipePath.string());
    // Holding both ends open, the recorder's open never waits, and a recorder that ends is seen
    // by State rather than as the end of the pipe.
    pipeDescriptor = open(pipePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipeDescriptor < 0)
        throw std::runtime_error("cannot open the sound pipe " + pipePath.string());
    fcntl(pipeDescriptor, F_SETPIPE_SZ, PipeBytes);

    recorder = std::make_unique<ChildProcess>(
        ChildProcess::Launch{{"parec", "--server=unix:" + socketPath.string(), "--device=" + SinkName + ".monitor",
                              "--format=float32ne", "--rate=" + std::to_string(SampleRate), "--channels=1", "--raw",
                              "--latency-msec=" + std::to_string(RecorderLatency.count())},
                             directory,
                             {CookieEntry()},
                             pipePath,
                             directory / "sound-recorder.log"});
    if (!PollUntil(StartTimeout, [&] { return Readable(pipeDescriptor) || !recorder->IsRunning(); }) ||
        !Readable(pipeDescriptor))
    {
        close(pipeDescriptor);
        throw std::runtime_error("the sound recorder hears nothing: it " + Fare(*recorder) + "; the server " +
                                 Fare(*server));
    }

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
    std::vector<std::string> environment = PulseAudioEnvironment(socketPath.string());
    environment.push_back(CookieEntry());
    return environment;
}

std::vector<std::string> AudioCapture::NoOutputEnvironment() const
{
    std::vector<std::string> environment = PulseAudioEnvironment(AbsentSocket());
    environment.push_back(CookieEntry());
    return environment;
}

std::vector<std::string> AudioCapture::NoServerEnvironment() const
{
    std::vector<std::string> environment = PulseAudioFirstEnvironment(AbsentSocket());
    environment.push_back(CookieEntry());
    return environment;
}

std::string AudioCapture::AbsentSocket() const
{
    return (serverDirectory / "absent-socket").string();
}

bool AudioCapture::IsOutputNotice(const std::string& line)
{
    return line.rfind(PrebufferNotice, 0) == 0;
}

std::string AudioCapture::CookieEntry() const
{
    return "PULSE_COOKIE=" + (serverDirectory / "cookie").string();
}

std::size_t AudioCapture::Mark() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return timeline.Size();
}

std::size_t AudioCapture::MarkAfterOutput() const
{
    const std::size_t latency = static_cast<std::size_t>(OutputLatency.count()) * SampleRate / 1000;
    if (!WaitForPosition(Mark() + latency, OutputLatency + StallTimeout))
        throw std::runtime_error("the capture stalls: " + State());
    return Mark();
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
    std::vector<unsigned char> buffer(1 << 16);
    std::vector<unsigned char> pending;
    std::vector<float> samples;
    while (!stopping)
    {
        pollfd waiting{pipeDescriptor, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(ListenPause.count())) <= 0)
            continue;
        const ssize_t count = read(pipeDescriptor, buffer.data(), buffer.size());
        if (count <= 0)
            continue;
        // A sample cut at the end of a read waits for its other bytes.
        pending.insert(pending.end(), buffer.begin(), buffer.begin() + count);
        samples.resize(pending.size() / sizeof(float));
        std::memcpy(samples.data(), pending.data(), samples.size() * sizeof(float));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(samples.size() * sizeof(float)));
        const std::lock_guard<std::mutex> lock(mutex);
        timeline.Append(samples);
    }
}

std::string AudioCapture::State() const
{
    const std::size_t captured = Mark();
    std::ostringstream state;
    state << "captured " << captured << " samples (" << static_cast<double>(captured) / SampleRate
          << " s); the sound server " << Fare(*server) << "; the recorder " << Fare(*recorder);
    return state.str();
}
