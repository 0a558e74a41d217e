/*
 * Asks GoogleTest on destruction whether the running test has failed and, if so, has the
 * ScratchDirectory kept before that member is destroyed.
 */
#include "testsupport/gtest/TestDirectory.hpp"

#include <gtest/gtest.h>

#include <iostream>

TestDirectory::TestDirectory(const std::string& prefix) : directory(prefix)
{
}

TestDirectory::~TestDirectory()
{
    if (!::testing::Test::HasFailure())
        return;
    directory.Keep();
    std::cerr << "The test's scratch directory is kept in " << directory.Path() << "\n";
}

const std::filesystem::path& TestDirectory::Path() const
{
    return directory.Path();
}
