#ifndef TAVORIN_TESTS_E2E_LINUXONLYTEST_HPP
#define TAVORIN_TESTS_E2E_LINUXONLYTEST_HPP

#include <gtest/gtest.h>

#include <string>

/// The fixture of tests of what only the Linux build has (its X display check, its install tree, its Debian
/// package, its C library's heap): they skip, saying so, when the game under test is a Windows build
/// (PlaysWindowsGame). Those of what only this build tree has (its install tree and package, the heap agent
/// built beside it) skip too when the game under test is another build, such as the Linux download.
/// CMakeLists.txt gives them the label e2e-linux-only, or e2e-linux-only-tree, which the Windows run leaves out,
/// and the download's run leaves out the second.
///
///     class DisplayEndToEnd : public LinuxOnlyTest
///     {
///     protected:
///         DisplayEndToEnd() : LinuxOnlyTest("the X display check") {}
///     };
class LinuxOnlyTest : public ::testing::Test
{
protected:
    /// Which Linux game the tests can test.
    enum class Sees
    {
        AnyLinuxGame,   ///< this build tree's or another, as long as it is a Linux program
        ThisBuildTree   ///< this build tree's alone
    };

    /// \brief what: what of the Linux build the tests test, for the skip's reason.
    explicit LinuxOnlyTest(std::string what, Sees sees = Sees::AnyLinuxGame);

    /// \brief Skips the test when the game under test is a Windows build, or another build for ThisBuildTree.
    void SetUp() override;

private:
    std::string tested;
    Sees seen;
};

#endif
