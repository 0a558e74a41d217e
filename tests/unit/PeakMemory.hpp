#ifndef TAVORIN_TESTS_UNIT_PEAKMEMORY_HPP
#define TAVORIN_TESTS_UNIT_PEAKMEMORY_HPP

#include <optional>

/// \brief The most memory this process has held so far, in MiB; none where the system tells the tests nothing.
std::optional<long> PeakMemoryMiB();

#endif
