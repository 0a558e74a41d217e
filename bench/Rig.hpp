#ifndef TAVORIN_BENCH_RIG_HPP
#define TAVORIN_BENCH_RIG_HPP

#include "ScreenRun.hpp"
#include "app/ImageTable.hpp"
#include "testsupport/display/GameWindow.hpp"
#include "testsupport/display/VirtualDisplay.hpp"

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <chrono>
#include <filesystem>
#include <vector>

struct Layout;

/// The bench's test rig: the game and the floor run one at a time on a private X server, from the
/// repository root, with the audio library's silent output and the frame clock (SwapClock)
/// loaded; the game's pictures, read here too, tell its screens by their pixels.
class Rig
{
public:
    /// How long each program's CPU time and frames are measured on a screen.
    static constexpr std::chrono::seconds MeasuredWindow{10};

    /// \brief Reads the pictures from the repository; scratch receives logs and frame clocks. The
    /// display must be this process's DISPLAY already, as the pictures are made on it.
    Rig(const VirtualDisplay& display, const std::filesystem::path& scratch, const std::filesystem::path& repository);

    /// \brief Runs program into the scenario's screen and measures it there; throws if a screen never shows.
    RunFigures Run(Program program, const Scenario& scenario);

    /// \brief The game's pictures, as the game loads them.
    const ImageTable& Pictures() const;

private:
    /// \brief Pixels by which the layout's first frame is known: background spots and the first cell's centre.
    std::vector<ExpectedPixel> Probes(const Layout& layout) const;

    /// \brief A measured program's environment: the rig's display, the frame clock writing to swapLog, and no
    /// audio output.
    std::vector<std::string> Environment(const std::filesystem::path& swapLog) const;

    std::filesystem::path scratch;
    std::filesystem::path repository;
    const VirtualDisplay& display;
    ImageTable pictures;
    std::array<sf::Image, std::tuple_size<ImageTable>::value> images;
    int runs = 0;
};

#endif
