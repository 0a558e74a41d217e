#ifndef TAVORIN_TESTS_E2E_LINUXONLYTEST_HPP
#define TAVORIN_TESTS_E2E_LINUXONLYTEST_HPP

#include <gtest/gtest.h>

#include <string>

/// The fixture of tests of what only the Linux build has (its X display check, its install tree, its Debian
/// package, its C library's heap): they skip, saying so, when the game under test is a Windows build
/// (PlaysWindowsGame). CMakeLists.txt gives them the label e2e-linux-only, which the Windows run leaves out.
///
///     class DisplayEndToEnd : public LinuxOnlyTest
///     {
///     protected:
///         DisplayEndToEnd() : LinuxOnlyTest("the X display check") {}
///     };
class LinuxOnlyTest : public ::testing::Test
{
protected:
    /// \brief what: what of the Linux build the tests test, for the skip's reason.
    explicit LinuxOnlyTest(std::string what);

    /// \brief Skips the test when the game under test is a Windows build.
    void SetUp() override;

private:
    std::string tested;
};

#endif
