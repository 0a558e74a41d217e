/*
 * Formats steady-clock seconds, so changes to the system's time cannot distort them.
 */
#include "testsupport/Stopwatch.hpp"

std::string Stopwatch::Elapsed() const
{
    return std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) + " s";
}
