#ifndef TAVORIN_BENCH_MACHINE_HPP
#define TAVORIN_BENCH_MACHINE_HPP

#include <string>
#include <utility>
#include <vector>

/// What the bench ran on.
namespace Machine
{
/// \brief Named facts: processor, cores, memory, system, kernel, the versions of SFML, OpenAL Soft,
/// Mesa and Xvfb, and the OpenGL renderer (asked of a context on the current display).
std::vector<std::pair<std::string, std::string>> Describe();

/// \brief The load average over the last minute.
double LoadAverage();
}

#endif
