#ifndef TAVORIN_BENCH_SCREENRUN_HPP
#define TAVORIN_BENCH_SCREENRUN_HPP

#include "ProcessFigures.hpp"

#include <string>
#include <vector>

/// The programs that the bench runs side by side.
enum class Program
{
    Game,
    Floor
};

/// One way into a screen: the keys typed on the main menu before Return (none for the main menu
/// itself, which is measured without Return).
struct Scenario
{
    std::string screen;                   ///< the screen measured: "menu", "options" or "match"
    std::vector<unsigned long> menuKeys;  ///< X key symbols typed on the main menu before Return
};

/// What one run of a program through a scenario measured.
struct RunFigures
{
    double launchMilliseconds = 0;  ///< from starting the program to its first frame on screen
    double returnMilliseconds = 0;  ///< from Return on the main menu to the next screen's first frame; 0 for the menu
    ProcessFigures::CpuTime cpuPerWindow;  ///< CPU time over the measured window, scaled to exactly its length
    double machineBusy = 0;                ///< share of the machine's cores busy meanwhile, this program included
    double peakResidentMiB = 0;            ///< peak resident memory when the window closed
    std::vector<double> frameIntervals;    ///< milliseconds between frames shown during the window
};

#endif
