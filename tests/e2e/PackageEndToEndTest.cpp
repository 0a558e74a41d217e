#include "LinuxOnlyTest.hpp"
#include "Project.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/gtest/TestDirectory.hpp"
#include "testsupport/process/ToolRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The Debian package as a distribution would take it: built from the last commit as a new user
// builds it, clean for lintian at its pedantic level, and the same bytes from every build of that
// commit, wherever and whenever it is made.

namespace
{
namespace fs = std::filesystem;

using namespace Project;

// Whether program is found on PATH.
bool IsInstalled(const std::string& program)
{
    std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / program))
            return true;
    return false;
}

// The one package that cpack left in folder, or an empty path.
fs::path FindPackage(const fs::path& folder)
{
    std::vector<fs::path> packages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb")
            packages.push_back(entry.path());
    return packages.size() == 1 ? packages.front() : fs::path();
}

// Clones the source's last commit into folder and packs it as the README tells a new user to:
// the default configuration, the build, then cpack. Returns the package.
fs::path BuildPackage(const fs::path& folder)
{
    const fs::path source = folder / "tavorin";
    const fs::path build = source / "build";
    fs::create_directories(folder);
    const std::string jobs = std::to_string(std::max(1U, std::thread::hardware_concurrency()));
    const std::vector<std::vector<std::string>> steps = {
        {"git", "clone", "--quiet", "--no-hardlinks", SourceDirectory.string(), source.string()},
        {TAVORIN_CMAKE, "-S", source.string(), "-B", build.string()},
        {TAVORIN_CMAKE, "--build", build.string(), "--parallel", jobs},
        {TAVORIN_CPACK, "-G", "DEB", "--config", (build / "CPackConfig.cmake").string(), "-B", build.string()},
    };
    for (std::size_t step = 0; step < steps.size(); ++step)
    {
        const ToolRun run = RunTool(folder, steps[step], "step-" + std::to_string(step));
        if (!Succeeded(run))
        {
            ADD_FAILURE() << Succeeded(run).Message();
            return {};
        }
    }
    return FindPackage(build);
}
}

class PackageEndToEnd : public LinuxOnlyTest
{
protected:
    PackageEndToEnd() : LinuxOnlyTest("the Debian package", Sees::ThisBuildTree) {}
};

class PackageMetainfo : public LinuxOnlyTest
{
protected:
    PackageMetainfo() : LinuxOnlyTest("the Debian package's metainfo", Sees::ThisBuildTree) {}
};

TEST_F(PackageEndToEnd, TwoBuildsOfOneCommitGiveTheSamePackageAndLintianFindsNothingButTheHomePage)
{
    if (!fs::exists(SourceDirectory / ".git"))
        GTEST_SKIP() << "the source is not a git checkout, and the package is built from a clone of its last commit";
    for (const char* tool : {"git", "dpkg-deb", "dpkg-shlibdeps", "lintian"})
        if (!IsInstalled(tool))
            GTEST_SKIP() << tool << " is not installed here: building and checking the Debian package needs it"
                         << " (./run-tests installs it on Debian)";

    const TestDirectory scratch("tavorin-package-");
    // Two folders of different depths, one build after the other: neither the place nor the time
    // of a build may reach the package. What is not committed yet is not in either.
    const fs::path first = BuildPackage(scratch.Path() / "first");
    const fs::path second = BuildPackage(scratch.Path() / "the" / "second");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.filename().string().rfind("tavorin_" + Version + "_", 0), 0U) << first;
    EXPECT_TRUE(ReadFile(first) == ReadFile(second))
        << first << " and " << second << " differ (diffoscope tells where)";

    const ToolRun version = RunTool(scratch.Path(), {"dpkg-deb", "--field", first.string(), "Version"}, "version");
    EXPECT_EQ(version.output, Version + "\n");

    // lintian prints its tags on the standard output; a clean package has none at this level but the
    // one that a package without the project's home page gets from AppStream 1.0.
    const ToolRun lintian = RunTool(scratch.Path(), {"lintian", "--pedantic", first.string()}, "lintian");
    EXPECT_TRUE(Succeeded(lintian));
    const std::vector<std::string> tags = Lines(lintian.output);
    EXPECT_TRUE(tags.empty() || (tags.size() == 1 && tags[0].rfind(NoHomepageLintianTag, 0) == 0)) << lintian.output;
}

TEST_F(PackageMetainfo, NamesAScreenshotAndAHomePageOnlyWhenTheirAddressesAreGiven)
{
    const fs::path metainfo = fs::path("packaging") / (AppId + ".metainfo.xml");
    const std::string unnamed = ReadFile(BuildDirectory / metainfo);
    EXPECT_EQ(unnamed.find("<screenshot"), std::string::npos);
    EXPECT_EQ(unnamed.find("<url"), std::string::npos);

    const TestDirectory scratch("tavorin-package-");
    const std::string screenshot = "https://tavorin.invalid/screenshots/match.png";
    const std::string homepage = "https://tavorin.invalid/";
    const fs::path build = scratch.Path() / "build";
    ASSERT_TRUE(Succeeded(RunTool(scratch.Path(),
                                  {TAVORIN_CMAKE, "-S", SourceDirectory.string(), "-B", build.string(),
                                   "-DTAVORIN_SCREENSHOT_URL=" + screenshot, "-DTAVORIN_HOMEPAGE_URL=" + homepage},
                                  "configure")));
    const std::string named = ReadFile(build / metainfo);
    EXPECT_NE(named.find("<image>" + screenshot + "</image>"), std::string::npos) << named;
    EXPECT_NE(named.find("<url type=\"homepage\">" + homepage + "</url>"), std::string::npos) << named;
    // With a home page, AppStream has nothing at all to say.
    EXPECT_TRUE(AppStreamValidates(scratch.Path(), build / metainfo));
    EXPECT_NE(ReadFile(build / "CPackConfig.cmake").find("\"" + homepage + "\""), std::string::npos);
}
