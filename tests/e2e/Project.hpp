#ifndef TAVORIN_TESTS_E2E_PROJECT_HPP
#define TAVORIN_TESTS_E2E_PROJECT_HPP

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// The project as the build of the tests describes it, for the tests of its install and its package.
namespace Project
{
inline const std::filesystem::path SourceDirectory(TAVORIN_SOURCE_DIR);
inline const std::filesystem::path BuildDirectory(TAVORIN_BUILD_DIR);
inline const std::string AppId(TAVORIN_APP_ID);
inline const std::string Version(TAVORIN_VERSION);

/// \brief Passes if `appstreamcli validate --pedantic --no-net` lists no issue about the metainfo file; the
/// validator's output is kept in directory.
///
/// The validator succeeds on issues below an error too, so a clean file is one it lists none about.
::testing::AssertionResult AppStreamValidates(const std::filesystem::path& directory,
                                              const std::filesystem::path& metainfo);
}

#endif
