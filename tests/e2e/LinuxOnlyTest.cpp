/*
 * Decides in SetUp, before a test's body runs, whether the game under test suits it; a derived
 * fixture that overrides SetUp must call this one.
 */
#include "LinuxOnlyTest.hpp"

#include "GameCommand.hpp"

#include <utility>

LinuxOnlyTest::LinuxOnlyTest(std::string what, Sees sees) : tested(std::move(what)), seen(sees)
{
}

void LinuxOnlyTest::SetUp()
{
    if (PlaysWindowsGame())
        GTEST_SKIP() << "the game under test is a Windows build, and this tests " << tested
                     << ", which only the Linux build has";
    // GTEST_SKIP returns from SetUp, so this check is reached only when the game is no Windows
    // build.
    if (seen == Sees::ThisBuildTree && !PlaysThisBuildTreesGame())
        GTEST_SKIP() << "the game under test is another build (TAVORIN_GAME_COMMAND), and this tests " << tested
                     << ", which only this build tree has";
}
