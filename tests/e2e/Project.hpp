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

/// Without the project's public address (TAVORIN_HOMEPAGE_URL) the metainfo names no home page, which
/// AppStream 1.0 warns about and lintian, reading that warning, reports as a failed validation: the one
/// thing either may say, and only then (docs/packaging.md says why there is no address by default).
inline const std::string NoHomepageIssue = "url-homepage-missing";
inline const std::string NoHomepageLintianTag = "W: tavorin: appstream-metadata-validation-failed";

/// \brief Passes if `appstreamcli validate --pedantic --no-net` lists no issue about the metainfo file
/// but NoHomepageIssue for one without a home page; the validator's output is kept in directory.
///
/// The validator succeeds on issues below an error (AppStream 0.16) or a warning (1.0) too, so a clean
/// file is one it lists none about.
::testing::AssertionResult AppStreamValidates(const std::filesystem::path& directory,
                                              const std::filesystem::path& metainfo);
}

#endif
