#ifndef TAVORIN_TESTS_TESTSUPPORT_POLL_HPP
#define TAVORIN_TESTS_TESTSUPPORT_POLL_HPP

#include <chrono>
#include <thread>

/// \brief Checks condition every step until it holds (true) or the time-out has passed (false).
///
/// The condition is checked once more after the time-out, so a slow machine that lets the
/// deadline pass during the last pause still gets its answer. The default step is short next to
/// the game's frame of 16.7 ms.
template <typename Condition>
bool PollUntil(std::chrono::milliseconds timeout, Condition condition,
               std::chrono::milliseconds step = std::chrono::milliseconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(step);
    }
    return true;
}

#endif
