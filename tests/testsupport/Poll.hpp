#ifndef TAVORIN_TESTS_TESTSUPPORT_POLL_HPP
#define TAVORIN_TESTS_TESTSUPPORT_POLL_HPP

#include <chrono>
#include <thread>

/// \brief Checks condition every few milliseconds until it holds (true) or the time-out has passed (false).
///
/// The condition is checked once more after the time-out, so a slow machine that lets the
/// deadline pass during the last pause still gets its answer.
template <typename Condition>
bool PollUntil(std::chrono::milliseconds timeout, Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

#endif
