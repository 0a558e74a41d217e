#ifndef TAVORIN_TESTS_TESTSUPPORT_STOPWATCH_HPP
#define TAVORIN_TESTS_TESTSUPPORT_STOPWATCH_HPP

#include <chrono>
#include <string>

/// Wall time from the stopwatch's making, for what a long test writes in its log.
class Stopwatch
{
public:
    /// \brief The time so far, e.g. "12.345678 s".
    std::string Elapsed() const;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

#endif
