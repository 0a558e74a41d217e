/*
 * Formats the bench's results as Markdown. Collect takes one figure from the game's or the floor's
 * run of each repetition, Statistics reduces the list, and Spread writes it as a median with its
 * range; the table functions join these cells into rows. Goals are judged on the unrounded
 * medians, not on the printed text. The report must hold runs for all three screens and screen
 * changes for options and match, since they are looked up with at.
 */
#include "bench/Report.hpp"

#include "bench/Rig.hpp"
#include "bench/Statistics.hpp"

#include <functional>
#include <iomanip>
#include <sstream>

namespace
{
// One frame at 60 frames a second, about 16.7 ms.
constexpr double FrameMilliseconds = 1000.0 / 60;
// The goals for CPU, launch and memory are upper limits on the game's figure divided by the
// floor's: 1.05 allows 5 % more than the floor, 1.2 allows 20 % more.
constexpr double CpuGoal = 1.05;
constexpr double LaunchGoal = 1.2;
constexpr double MemoryGoal = 1.05;
// An absolute limit, because the update passes have no floor figure to be divided by.
constexpr double UpdateGoalNanoseconds = 100;

// These names are the keys into the report's runs, and their order is the order of the rows.
const char* const Screens[] = {"menu", "options", "match"};

std::string ScreenTitle(const std::string& screen)
{
    return screen == "menu" ? "main menu" : screen == "options" ? "options screen" : "match";
}

std::string Window()
{
    return std::to_string(Rig::MeasuredWindow.count()) + " s";
}

// With std::fixed the precision counts decimals, not significant digits, so 1 with two decimals
// gives "1.00".
std::string Fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

using Figure = std::function<double(const RunFigures&)>;

// The values keep the order of the pairs, so the game's list and the floor's list match index by
// index when Ratios divides them.
std::vector<double> Collect(const std::vector<Report::Pair>& pairs, bool game, const Figure& figure)
{
    std::vector<double> values;
    for (const Report::Pair& pair : pairs)
        values.push_back(figure(game ? pair.game : pair.floor));
    return values;
}

// "median (smallest–largest)" of a figure over the repetitions.
std::string Spread(const std::vector<double>& values, int decimals, const std::string& unit)
{
    // Values of 1.9, 2 and 2.4 with two decimals and the unit " s" give "2.00 s (1.90–2.40)".
    return Fixed(Statistics::Median(values), decimals) + unit + " (" + Fixed(Statistics::Smallest(values), decimals) +
           "–" + Fixed(Statistics::Largest(values), decimals) + ")";
}

std::string Met(bool met)
{
    return met ? "yes" : "**no**";
}

// A goal row that compares the game with the floor run beside it in each repetition.
void RatioRow(std::ostringstream& table, const std::string& title, const std::vector<Report::Pair>& pairs,
              const Figure& figure, int decimals, const std::string& unit, double goal)
{
    const std::vector<double> game = Collect(pairs, true, figure);
    const std::vector<double> floor = Collect(pairs, false, figure);
    // The median of these ratios can differ from the ratio of the two printed medians: 2, 3, 4
    // against 1, 3, 2 gives the ratios 2, 1, 2 with median 2, while the medians 3 and 2 would give
    // 1.5.
    const std::vector<double> ratios = Statistics::Ratios(game, floor);
    // The goal is compared before rounding, so a median ratio of 1.052 is printed as 1.05 and
    // still misses a goal of 1.05.
    table << "| " << title << " | " << Spread(game, decimals, unit) << " | " << Spread(floor, decimals, unit) << " | "
          << Spread(ratios, 2, "") << " | ≤ " << Fixed(goal, 2) << " | " << Met(Statistics::Median(ratios) <= goal)
          << " |\n";
}

std::vector<Report::Pair> AllRuns(const Report& report)
{
    std::vector<Report::Pair> all;
    // Whole pairs are joined, so each game run stays beside its own floor run.
    for (const char* screen : Screens)
        all.insert(all.end(), report.runs.at(screen).begin(), report.runs.at(screen).end());
    return all;
}

std::string GoalTable(const Report& report)
{
    std::ostringstream out;
    out << "Medians of " << report.repetitions
        << " repetitions, the range in brackets; each ratio is taken within a repetition, the game and the floor "
           "run one after the other, and its median reported.\n\n";

    out << "| Figure | Game | Floor | Game ÷ floor | Goal | Met |\n|---|---|---|---|---|---|\n";
    for (const char* screen : Screens)
        RatioRow(
            out, "CPU time per " + Window() + ", " + ScreenTitle(screen), report.runs.at(screen),
            [](const RunFigures& run) { return run.cpuPerWindow.total; }, 2, " s", CpuGoal);

    // Launches are pooled over the three screens, so five pairs per screen give a median over 15
    // ratios.
    RatioRow(
        out, "Launch → first frame shown (every run)", AllRuns(report),
        [](const RunFigures& run) { return run.launchMilliseconds; }, 0, " ms", LaunchGoal);

    // The menu has no row here, because it is the screen on which Return is pressed.
    for (const char* screen : {"options", "match"})
    {
        const std::vector<double> game =
            Collect(report.runs.at(screen), true, [](const RunFigures& run) { return run.returnMilliseconds; });
        const std::vector<double> floor =
            Collect(report.runs.at(screen), false, [](const RunFigures& run) { return run.returnMilliseconds; });
        const double change = Statistics::Median(report.screenChanges.at(screen));
        // The limit is two frames plus the median time of the necessary work: with a change of 4
        // ms it is 33.3 + 4 = 37.3 ms. The game's median alone is held against it; the floor's
        // time is shown for comparison.
        const double goal = 2 * FrameMilliseconds + change;
        out << "| Return on the main menu → first frame of the " << ScreenTitle(screen) << " | "
            << Spread(game, 1, " ms") << " | " << Spread(floor, 1, " ms") << " | — | ≤ 2 frames + " << Fixed(change, 1)
            << " ms = " << Fixed(goal, 1) << " ms | " << Met(Statistics::Median(game) <= goal) << " |\n";
    }

    for (const char* screen : Screens)
        RatioRow(
            out, "Peak resident memory, " + ScreenTitle(screen), report.runs.at(screen),
            [](const RunFigures& run) { return run.peakResidentMiB; }, 1, " MiB", MemoryGoal);

    // Each pass has a single value, so its row shows no range and leaves the floor and ratio cells
    // as dashes.
    for (const auto& [name, nanoseconds] : report.updateNanoseconds)
        out << "| `" << name << "`, per pass | " << Fixed(nanoseconds, 1) << " ns | — | — | ≤ "
            << Fixed(UpdateGoalNanoseconds, 0) << " ns | " << Met(nanoseconds <= UpdateGoalNanoseconds) << " |\n";
    return out.str();
}

std::string FrameTable(const Report& report)
{
    std::ostringstream out;
    out << "Frame intervals over " << Window() << " of each screen (from the frame clock):\n\n"
        << "| Screen | Game mean | Game 99th percentile | Floor mean | Floor 99th percentile "
           "|\n|---|---|---|---|---|\n";
    for (const char* screen : Screens)
    {
        const std::vector<Report::Pair>& runs = report.runs.at(screen);
        // Mean and percentile are worked out within each run first; Spread then gives the median
        // and range of those results over the repetitions, so one slow run does not mix its frames
        // with the others'.
        const auto mean = [](const RunFigures& run) { return Statistics::Mean(run.frameIntervals); };
        const auto p99 = [](const RunFigures& run) { return Statistics::Percentile(run.frameIntervals, 99); };
        out << "| " << ScreenTitle(screen) << " | " << Spread(Collect(runs, true, mean), 2, " ms") << " | "
            << Spread(Collect(runs, true, p99), 2, " ms") << " | " << Spread(Collect(runs, false, mean), 2, " ms")
            << " | " << Spread(Collect(runs, false, p99), 2, " ms") << " |\n";
    }
    return out.str();
}

std::string ThreadTable(const Report& report)
{
    std::ostringstream out;
    out << "CPU time per " << Window()
        << " by thread (medians, seconds): the main thread (events, game logic, "
           "OpenGL calls), the software renderer's threads (llvmpipe, which draw the pixels) and all others "
           "(sound streaming and mixing); the last column compares the game with the floor without the others:\n\n"
        << "| Screen | Game main | Game renderer | Game others | Floor main | Floor renderer | Floor others | "
           "Game ÷ floor, main and renderer |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    // The sum is taken per run, before any median, and leaves out the time of the other threads.
    const auto drawing = [](const RunFigures& run) { return run.cpuPerWindow.main + run.cpuPerWindow.renderer; };
    for (const char* screen : Screens)
    {
        const std::vector<Report::Pair>& runs = report.runs.at(screen);
        out << "| " << ScreenTitle(screen);
        // The game comes first and then the floor, three cells each, to match the header's
        // columns.
        for (bool game : {true, false})
        {
            const auto median = [&](const Figure& figure) {
                return Fixed(Statistics::Median(Collect(runs, game, figure)), 3);
            };
            out << " | " << median([](const RunFigures& run) { return run.cpuPerWindow.main; }) << " | "
                << median([](const RunFigures& run) { return run.cpuPerWindow.renderer; }) << " | "
                << median([](const RunFigures& run) { return run.cpuPerWindow.Others(); });
        }
        // These ratios are formed within each repetition, so they need not equal what the printed
        // medians of the same row would give.
        out << " | " << Spread(Statistics::Ratios(Collect(runs, true, drawing), Collect(runs, false, drawing)), 2, "")
            << " |\n";
    }
    return out.str();
}

// What the bench measured in its own process rather than in the game's: no floor to compare it with.
std::string InProcessFigures(const Report& report)
{
    // The screen changes are the same measurements whose medians GoalTable adds to its limits for
    // Return, shown here with their ranges.
    std::ostringstream out;
    out << "Necessary work of a screen change (the menu takes Return and goes, the next screen is built with its "
           "sound files; with the game's own screens in the bench process, the audio device open, nothing drawn): "
        << "options " << Spread(report.screenChanges.at("options"), 1, " ms") << ", match "
        << Spread(report.screenChanges.at("match"), 1, " ms") << ".\n\n"
        << "Resident memory that starting the audio library (its device and context, opened by SFML for the first "
        << "sound object) adds to a process, measured in the bench process: " << Fixed(report.audioFootprintMiB, 1)
        << " MiB.\n";
    return out.str();
}

std::string MachineTable(const Report& report)
{
    std::vector<double> busy;
    // Both runs of a pair count separately, as percentages: shares of 0.25 and 0.2 add the values
    // 25 and 20, and the printed range spans the game's and the floor's windows together.
    for (const Report::Pair& pair : AllRuns(report))
        busy.insert(busy.end(), {100 * pair.game.machineBusy, 100 * pair.floor.machineBusy});
    std::ostringstream out;
    out << "| Machine | |\n|---|---|\n";
    for (const auto& [name, value] : report.machine)
        out << "| " << name << " | " << value << " |\n";
    out << "| Load | load average " << Fixed(report.loadBefore, 2) << " at the start, " << Fixed(report.loadAfter, 2)
        << " at the end; all cores " << Spread(busy, 0, "") << " % busy during the measured windows, the measured "
        << "program included |\n";
    return out.str();
}
}

std::string Report::Markdown() const
{
    // Each section ends its own last line, so the added line break leaves a blank line, which
    // Markdown needs to end a table before the text that follows.
    return GoalTable(*this) + "\n" + FrameTable(*this) + "\n" + ThreadTable(*this) + "\n" + InProcessFigures(*this) +
           "\n" + MachineTable(*this);
}
