// The bench: the game against its floor program, run one after the other on a private X server
// on each of its screens, and the match's step under Google Benchmark. Prints what it measured
// as Markdown tables; bench/run builds everything first and can record them in docs/benchmarks.md.
//
// Usage: tavorin-bench [REPETITIONS]

#include "bench/AudioFootprint.hpp"
#include "bench/Machine.hpp"
#include "bench/Report.hpp"
#include "bench/Rig.hpp"
#include "bench/ScreenChange.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/ScratchDirectory.hpp"
#include "testsupport/display/VirtualDisplay.hpp"
#include "testsupport/process/ChildProcess.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace
{
constexpr int DefaultRepetitions = 5;

// The screen change is quick and measured in this process, so it gets more samples.
constexpr int ScreenChangesPerRepetition = 4;

constexpr std::chrono::minutes UpdateBenchmarkTimeout(10);

// Google Benchmark reports medians from two repetitions on.
constexpr int LeastUpdateRepetitions = 3;

// Runs the Google Benchmark program on the rig's display and returns each case's median CPU time per pass.
std::vector<std::pair<std::string, double>> RunUpdateBenchmark(const VirtualDisplay& display,
                                                               const std::filesystem::path& scratch, int repetitions)
{
    const std::filesystem::path output = scratch / "update-benchmark.csv";
    ChildProcess benchmark({{TAVORIN_UPDATE_BENCHMARK,
                             "--benchmark_repetitions=" + std::to_string(std::max(repetitions, LeastUpdateRepetitions)),
                             "--benchmark_report_aggregates_only=true", "--benchmark_format=csv"},
                            std::filesystem::current_path(),
                            {"DISPLAY=" + display.Name()},
                            output,
                            scratch / "update-benchmark.log"});
    const std::string ending = benchmark.WaitForExit(UpdateBenchmarkTimeout);
    if (ending != "exit status 0")
        throw std::runtime_error("the update benchmark ended with " + ending + ":\n" + benchmark.ErrorOutput());

    // Rows are "name_median",iterations,real_time,cpu_time,"ns",...
    const std::string medianSuffix = "_median\"";
    std::vector<std::pair<std::string, double>> medians;
    for (const std::string& row : Lines(ReadFile(output)))
    {
        const std::size_t nameEnd = row.find(medianSuffix);
        if (row.empty() || row.front() != '"' || nameEnd == std::string::npos)
            continue;
        std::size_t field = nameEnd + medianSuffix.size();
        for (int skipped = 0; skipped < 2; ++skipped)
            field = row.find(',', field + 1);
        medians.emplace_back(row.substr(1, nameEnd - 1), std::stod(row.substr(field + 1)));
    }
    if (medians.empty())
        throw std::runtime_error("the update benchmark printed no medians:\n" + benchmark.Output());
    return medians;
}

Report Measure(int repetitions, const std::filesystem::path& scratch)
{
    Report report;
    report.repetitions = repetitions;
    report.loadBefore = Machine::LoadAverage();
    // The pictures here are OpenGL textures too, made on the same private display.
    const VirtualDisplay display(scratch / "xvfb.log");
    setenv("DISPLAY", display.Name().c_str(), 1);
    Rig rig(display, scratch, std::filesystem::current_path());
    report.machine = Machine::Describe();

    const Scenario scenarios[] = {{"menu", {}}, {"options", {XK_Down, XK_Down, XK_Down}}, {"match", {}}};
    for (int repetition = 0; repetition < repetitions; ++repetition)
    {
        for (const Scenario& scenario : scenarios)
        {
            std::cerr << "repetition " << repetition + 1 << " of " << repetitions << ": " << scenario.screen << "\n";
            // Which program goes first alternates, so a drift in the machine's load favours neither.
            Report::Pair pair;
            if (repetition % 2 == 0)
            {
                pair.game = rig.Run(Program::Game, scenario);
                pair.floor = rig.Run(Program::Floor, scenario);
            }
            else
            {
                pair.floor = rig.Run(Program::Floor, scenario);
                pair.game = rig.Run(Program::Game, scenario);
            }
            report.runs[scenario.screen].push_back(pair);
        }
    }

    std::cerr << "screen changes\n";
    report.audioFootprintMiB = MeasureAudioFootprintMiB();
    const int changes = ScreenChangesPerRepetition * repetitions;
    report.screenChanges["options"] = TimeScreenChange(rig.Pictures(), 4, changes);
    report.screenChanges["match"] = TimeScreenChange(rig.Pictures(), 1, changes);
    std::cerr << "update benchmark\n";
    report.updateNanoseconds = RunUpdateBenchmark(display, scratch, repetitions);
    report.loadAfter = Machine::LoadAverage();
    return report;
}
}

int main(int argc, char* argv[])
{
    try
    {
        const int repetitions = argc > 1 ? std::stoi(argv[1]) : DefaultRepetitions;
        if (repetitions < 1)
            throw std::invalid_argument("at least one repetition");
        // The screens open ./ressources; sounds, here as in the measured programs, go to the audio
        // library's silent output, so no sound device takes part in the figures.
        std::filesystem::current_path(TAVORIN_SOURCE_DIR);
        ChooseSilentAudioOutput();
        {
            const ScratchDirectory scratch("tavorin-bench-");
            const Report report = Measure(repetitions, scratch.Path());
            std::cout << report.Markdown() << std::flush;
        }
        // SFML 3 keeps a shared OpenGL context until the process's end, whose last call to the private X
        // server, stopped by now, would end the process with a fatal X error: the figures are out, so the
        // bench ends here, without that teardown.
        std::quick_exit(EXIT_SUCCESS);
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavorin-bench: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
