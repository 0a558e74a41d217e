/*
 * Decides in SetUp, before a test's body runs, whether to skip it.
 */
#include "LinuxOnlyTest.hpp"

#include "GameCommand.hpp"

#include <utility>

LinuxOnlyTest::LinuxOnlyTest(std::string what) : tested(std::move(what))
{
}

void LinuxOnlyTest::SetUp()
{
    // GTEST_SKIP returns from this function only; an overriding SetUp that calls it runs on.
    if (PlaysWindowsGame())
        GTEST_SKIP() << "the game under test is a Windows build, and this tests " << tested
                     << ", which only the Linux build has";
}
