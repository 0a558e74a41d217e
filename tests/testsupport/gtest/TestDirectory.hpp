#ifndef TAVORIN_TESTS_TESTSUPPORT_GTEST_TESTDIRECTORY_HPP
#define TAVORIN_TESTS_TESTSUPPORT_GTEST_TESTDIRECTORY_HPP

#include "testsupport/ScratchDirectory.hpp"

#include <filesystem>
#include <string>

/// A scratch directory for one test: removed with everything in it once the test has passed; kept,
/// with its path on the standard error, once it has failed, so that its logs and pictures can be
/// looked at.
class TestDirectory
{
public:
    /// \brief Makes the directory in the system's temporary directory, named prefix and six characters.
    explicit TestDirectory(const std::string& prefix);

    /// \brief Removes the directory, or keeps it and says where if the running test has failed.
    ~TestDirectory();

    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::filesystem::path& Path() const;

private:
    ScratchDirectory directory;
};

#endif
