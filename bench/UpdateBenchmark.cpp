// Nanoseconds per step of the match, with the game's own pictures, so paddles and ball have
// their real sizes. Run from the repository root with an X display (pictures live in OpenGL
// textures); bench/run does both.

#include "app/ImageTable.hpp"
#include "bench/Layout.hpp"
#include "framework/SheetSprite.hpp"
#include "framework/WindowSize.hpp"
#include "match/BallVelocity.hpp"
#include "match/MatchScreen.hpp"
#include "match/MatchSimulation.hpp"
#include "series/SfmlSeries.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace
{
const ImageTable& Pictures()
{
    static const ImageTable pictures = [] {
        ImageTable table;
        LoadImageTable(table);
        return table;
    }();
    return pictures;
}

// MatchScreen::Update on a real match, as the screen loop calls it, with no key pressed: the ball
// crosses to the right paddle, comes back and flies out past the left one after about 200 passes,
// so nearly every measured pass is one in which it is out of reach.
void MatchUpdate(benchmark::State& state)
{
    MatchScreen match(Pictures().data(), state.range(0) != 0);
    for ([[maybe_unused]] auto pass : state)
        match.Update();
}
BENCHMARK(MatchUpdate)->ArgName("twoPlayer")->Arg(0)->Arg(1);

// The match's step while the ball is in play: the opening rally of a one-player match (the ball
// to the computer's paddle, a bounce and back until it has left the window) replayed again and
// again. Putting the three elements back at their start (as the match's layout places them)
// costs a few tens of nanoseconds once a rally.
struct Rally
{
    SheetSprite leftPaddle;
    SheetSprite rightPaddle;
    SheetSprite ball;
    BallVelocity velocity;

    Rally()
    {
        Restart();
    }

    void Restart()
    {
        SheetSprite* const elements[] = {&leftPaddle, &rightPaddle, &ball};
        const std::vector<Layout::Cell>& start = Layout::Match().cells;
        for (std::size_t i = 0; i < start.size(); ++i)
            elements[i]->Init(&Pictures()[start[i].placement.slot], false,
                              {start[i].placement.left, start[i].placement.top}, "");
        velocity = BallVelocity{};
    }

    void Step()
    {
        StepMatch(leftPaddle, rightPaddle, ball, false, velocity);
    }

    bool BallInWindow() const
    {
        return ball.GetX() + ball.GetWidth() >= 0.f && ball.GetX() <= static_cast<float>(WindowWidth);
    }
};

void MatchStepInPlay(benchmark::State& state)
{
    Rally rally;
    std::int64_t rallyPasses = 0;
    for (; rally.BallInWindow(); ++rallyPasses)
        rally.Step();
    rally.Restart();
    std::int64_t pass = 0;
    for ([[maybe_unused]] auto step : state)
    {
        if (pass++ == rallyPasses)
        {
            rally.Restart();
            pass = 1;
        }
        rally.Step();
    }
    state.SetLabel("a rally of " + std::to_string(rallyPasses) + " passes");
}
BENCHMARK(MatchStepInPlay);
}

// The match plays its sounds into the library's silent output, as the game does where no audio output opens.
int main(int argc, char* argv[])
{
    ChooseSilentAudioOutput();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
