#ifndef TAVORIN_TESTS_TESTSUPPORT_OUTCOME_HPP
#define TAVORIN_TESTS_TESTSUPPORT_OUTCOME_HPP

#include <string>

namespace testing
{
class AssertionResult;
}

/// Whether a check held and, if it did not, what was found instead: what the support code's checks
/// and waits give back, so that a failure says what differs while the support code itself needs no
/// test framework (the benchmarks use it without one). In a GoogleTest test an outcome is an
/// assertion result, by the conversion that the tavorin_testsupport_gtest library defines:
///
///     EXPECT_TRUE(window.WaitForPixels(ScreenLooks::MenuShowing(2), GameSession::Patience));
class Outcome
{
public:
    /// \brief The check held.
    static Outcome Pass();

    /// \brief The check did not hold; message says what was found instead.
    static Outcome Fail(std::string message);

    /// \brief Whether the check held.
    explicit operator bool() const;

    /// \brief What was found instead; empty if the check held.
    const std::string& Message() const;

    /// \brief The outcome as a GoogleTest assertion result; only a program that links tavorin_testsupport_gtest has it.
    operator ::testing::AssertionResult() const;

private:
    Outcome(bool held, std::string message);

    bool held;
    std::string message;
};

#endif
