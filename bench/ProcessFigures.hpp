#ifndef TAVORIN_BENCH_PROCESSFIGURES_HPP
#define TAVORIN_BENCH_PROCESSFIGURES_HPP

#include <sys/types.h>

/// What /proc tells about a running program's threads and about the machine (ProcessResources tells the rest).
namespace ProcessFigures
{
/// CPU time (user and system) that a process has used, in seconds, split by who used it.
struct CpuTime
{
    double total = 0;     ///< every thread, also those that have ended
    double main = 0;      ///< the main thread: events, game logic, OpenGL calls, sleeping out the frame
    double renderer = 0;  ///< the software renderer's threads (Mesa's llvmpipe), which draw the pixels

    /// \brief What neither the main thread nor the renderer used: sound streaming and mixing, ended threads.
    double Others() const;

    /// \brief The time used between earlier and this reading.
    CpuTime Since(const CpuTime& earlier) const;
};

/// \brief The process's CPU time so far; zeros if it has gone.
CpuTime ReadCpuTime(pid_t process);

/// \brief Busy and total CPU time of the whole machine so far (all cores), in clock ticks.
struct MachineTime
{
    long long busy = 0;
    long long total = 0;
};

/// \brief The machine's CPU time so far, from /proc/stat.
MachineTime ReadMachineTime();
}

#endif
