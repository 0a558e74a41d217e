#ifndef TAVORIN_BENCH_REPORT_HPP
#define TAVORIN_BENCH_REPORT_HPP

#include "ScreenRun.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// Everything one bench run measured, and its write-up as Markdown tables.
struct Report
{
    /// The game's and the floor's run through the same scenario in the same repetition.
    struct Pair
    {
        RunFigures game;
        RunFigures floor;
    };

    std::vector<std::pair<std::string, std::string>> machine;  ///< what Machine::Describe found
    double loadBefore = 0;                                     ///< load average when the bench began
    double loadAfter = 0;                                      ///< load average when it ended
    int repetitions = 0;
    std::map<std::string, std::vector<Pair>> runs;                  ///< by screen measured
    std::map<std::string, std::vector<double>> screenChanges;       ///< milliseconds, by screen built
    double audioFootprintMiB = 0;                                   ///< what starting the audio library takes
    std::vector<std::pair<std::string, double>> updateNanoseconds;  ///< Google Benchmark medians, by case

    /// \brief The tables: goals with game, floor and ratio; CPU by thread; frames; machine and load.
    std::string Markdown() const;
};

#endif
