#include "unit/PeakMemory.hpp"

// Windows tells a process's peak memory only through <windows.h>, which the platform layer alone
// includes, and the game itself needs no such measure: the damage tables run here without it.
std::optional<long> PeakMemoryMiB()
{
    return std::nullopt;
}
