/*
 * Converts getrusage's peak resident size, which Linux counts in KiB, to whole MiB.
 */
#include "unit/PeakMemory.hpp"

#include <sys/resource.h>

std::optional<long> PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
