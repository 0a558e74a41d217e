#include "bench/Rig.hpp"

#include "bench/Layout.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/process/ChildProcess.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <X11/keysym.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// Starting a program includes its first OpenGL context on a software renderer, on a loaded machine.
constexpr std::chrono::seconds ShowTimeout(30);

// Time for a screen's music and sounds to start, and for typed keys to be handled, before the
// next step; what a screen does at its start is measured by the launch and Return figures.
constexpr std::chrono::milliseconds Settle(1000);

// Fine enough against a frame of 16.7 ms; each check reads a few pixels from the X server.
constexpr std::chrono::milliseconds PollStep(1);

// Spots of the backgrounds that no sprite covers on a screen's first frame.
const sf::Vector2f BackgroundSpots[] = {{60.f, 60.f}, {320.f, 120.f}, {200.f, 420.f}};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Checks condition every PollStep until it holds and returns when it first did; throws after timeout.
template <typename Condition>
Clock::time_point WhenShown(std::chrono::milliseconds timeout, const char* what, Condition condition)
{
    if (!PollUntil(timeout, condition, PollStep))
        throw std::runtime_error(std::string("never shown: ") + what);
    return Clock::now();
}

// The intervals between the frames that the frame clock recorded within [from, to].
std::vector<double> FrameIntervals(const std::filesystem::path& swapLog, Clock::time_point from, Clock::time_point to)
{
    // The frame clock and steady_clock both read the monotonic clock.
    const auto nanoseconds = [](Clock::time_point time) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    };
    std::ifstream log(swapLog, std::ios::binary);
    std::vector<double> intervals;
    std::int64_t previous = 0;
    for (std::int64_t shown = 0; log.read(reinterpret_cast<char*>(&shown), sizeof shown);)
    {
        if (shown < nanoseconds(from) || shown > nanoseconds(to))
            continue;
        if (previous != 0)
            intervals.push_back(static_cast<double>(shown - previous) / 1e6);
        previous = shown;
    }
    return intervals;
}
}

Rig::Rig(const VirtualDisplay& shownOn, const std::filesystem::path& scratchDirectory,
         const std::filesystem::path& repositoryRoot)
    : scratch(scratchDirectory), repository(repositoryRoot), display(shownOn)
{
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(repository);
    LoadImageTable(pictures);
    std::filesystem::current_path(here);
    for (std::size_t slot = 0; slot < pictures.size(); ++slot)
        images[slot] = pictures[slot].copyToImage();
}

RunFigures Rig::Run(Program program, const Scenario& scenario)
{
    if (!PollUntil(std::chrono::seconds(5), [this] { return !GameWindow::Find(display); }))
        throw std::runtime_error("the previous program's window is still there");
    const Layout& next = Layout::Named(scenario.screen);
    const bool pressesReturn = &next != &Layout::Menu();
    const std::string run = std::to_string(++runs);
    const std::filesystem::path swapLog = scratch / ("frames-" + run + ".bin");
    std::vector<std::string> command{TAVORIN_GAME_BINARY};
    if (program == Program::Floor)
        command = {TAVORIN_FLOOR_BINARY, scenario.screen};
    const ChildProcess::Launch launch{command, repository, Environment(swapLog), scratch / ("stdout-" + run + ".txt"),
                                      scratch / ("stderr-" + run + ".txt")};

    RunFigures figures;
    std::optional<GameWindow> window;
    const std::vector<ExpectedPixel> firstFrame = Probes(Layout::Menu());
    const auto launched = Clock::now();
    ChildProcess child(launch);
    const auto shown = WhenShown(ShowTimeout, "the main menu", [&] {
        window = GameWindow::Find(display);
        return window && window->Shows(firstFrame);
    });
    figures.launchMilliseconds = Milliseconds(shown - launched);
    WhenShown(ShowTimeout, "the window's focus", [&] { return window->IsReady(); });
    std::this_thread::sleep_for(Settle);

    if (pressesReturn)
    {
        if (!scenario.menuKeys.empty())
        {
            display.TapKeys(scenario.menuKeys);
            std::this_thread::sleep_for(Settle);
        }
        const std::vector<ExpectedPixel> nextFrame = Probes(next);
        const auto pressed = Clock::now();
        display.TapKeys({XK_Return});
        const auto nextShown =
            WhenShown(ShowTimeout, scenario.screen.c_str(), [&] { return window->Shows(nextFrame); });
        figures.returnMilliseconds = Milliseconds(nextShown - pressed);
        std::this_thread::sleep_for(Settle);
    }

    const auto cpuBefore = ProcessFigures::ReadCpuTime(child.Id());
    const auto machineBefore = ProcessFigures::ReadMachineTime();
    const auto windowStart = Clock::now();
    std::this_thread::sleep_for(MeasuredWindow);
    const auto cpuAfter = ProcessFigures::ReadCpuTime(child.Id());
    const auto machineAfter = ProcessFigures::ReadMachineTime();
    const auto windowEnd = Clock::now();
    figures.peakResidentMiB = static_cast<double>(ProcessResources::Of(child.Id()).peakResidentKilobytes) / 1024;

    // The window is a little longer than asked (the sleep and the reads); its figure is scaled to it.
    const double scale =
        std::chrono::duration<double>(MeasuredWindow) / std::chrono::duration<double>(windowEnd - windowStart);
    const ProcessFigures::CpuTime used = cpuAfter.Since(cpuBefore);
    figures.cpuPerWindow = {used.total * scale, used.main * scale, used.renderer * scale};
    figures.machineBusy = static_cast<double>(machineAfter.busy - machineBefore.busy) /
                          static_cast<double>(machineAfter.total - machineBefore.total);

    window->Close();
    const std::string ending = child.WaitForExit(std::chrono::seconds(10));
    if (ending != "exit status 0")
        throw std::runtime_error(command.front() + " ended with " + ending + "; its error output:\n" +
                                 child.ErrorOutput());
    figures.frameIntervals = FrameIntervals(swapLog, windowStart, windowEnd);
    return figures;
}

const ImageTable& Rig::Pictures() const
{
    return pictures;
}

// Without an audio output the game sends its sound to the library's silent output, which mixes in real time
// as a sound card's would, and the floor does so itself: the sound costs its CPU time and memory without a
// device or a sound server taking part.
std::vector<std::string> Rig::Environment(const std::filesystem::path& swapLog) const
{
    std::vector<std::string> environment = PulseAudioEnvironment((scratch / "no-sound-server").string());
    environment.insert(environment.end(), {"DISPLAY=" + display.Name(), "LD_PRELOAD=" TAVORIN_SWAP_CLOCK,
                                           "TAVORIN_SWAP_LOG=" + swapLog.string()});
    return environment;
}

std::vector<ExpectedPixel> Rig::Probes(const Layout& layout) const
{
    const std::vector<sf::Sprite> sprites = layout.MakeSprites(pictures);
    const sf::FloatRect firstCell = sprites.at(1).getGlobalBounds();
    std::vector<sf::Vector2f> spots(std::begin(BackgroundSpots), std::end(BackgroundSpots));
    spots.push_back(RectPosition(firstCell) + RectSize(firstCell) / 2.f);

    std::vector<ExpectedPixel> probes;
    for (const sf::Vector2f spot : spots)
    {
        // The topmost sprite with a picture at the spot shows there; a spot where a picture is
        // partly transparent would show a blend, and is left out.
        for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite)
        {
            if (!sprite->getGlobalBounds().contains(spot))
                continue;
            const auto slot = static_cast<std::size_t>(SpritePicture(*sprite) - pictures.data());
            const sf::Vector2i cell = RectPosition(sprite->getTextureRect());
            const sf::Vector2f texel = spot - sprite->getPosition();
            const sf::Color colour = PixelAt(images[slot], {static_cast<unsigned>(cell.x + static_cast<int>(texel.x)),
                                                            static_cast<unsigned>(cell.y + static_cast<int>(texel.y))});
            if (colour.a == 255)
                probes.push_back({static_cast<int>(spot.x), static_cast<int>(spot.y), colour});
            if (colour.a != 0)
                break;
        }
    }
    if (probes.size() != spots.size())
        throw std::logic_error("a spot that tells the " + layout.name + " screen apart shows a blend of pictures");
    return probes;
}
