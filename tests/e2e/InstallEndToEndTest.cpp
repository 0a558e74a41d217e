#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "LinuxOnlyTest.hpp"
#include "Project.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/process/ToolRun.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

using namespace Project;
const std::string PackageName = "tavorin";
const fs::path PackagePrefix = "/usr";

// Points of the menu where its background shows: left of the buttons, which stand from x = 460 on.
const sf::Vector2u BackgroundPoints[] = {{40, 40}, {320, 120}, {100, 300}, {400, 440}};

// Where an install into prefix puts the game's pictures and sounds.
fs::path DataFolder(const fs::path& prefix)
{
    return prefix / "share/games/tavorin";
}

// The keys of a launcher's [Desktop Entry] group.
std::map<std::string, std::string> ReadLauncher(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::string group;
    for (const std::string& line : Lines(ReadFile(file)))
    {
        const std::size_t equals = line.find('=');
        if (!line.empty() && line.front() == '[')
            group = line;
        else if (group == "[Desktop Entry]" && equals != std::string::npos && line.front() != '#')
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// The installed launcher and metainfo below prefix, checked with the desktop's own validators; the
// launcher must start the game of that prefix in its data folder. Returns the launcher's keys.
std::map<std::string, std::string> CheckedLauncher(const GameSession& session, const fs::path& prefix)
{
    const fs::path launcher = prefix / "share/applications" / (AppId + ".desktop");
    const fs::path metainfo = prefix / "share/metainfo" / (AppId + ".metainfo.xml");
    // desktop-file-validate succeeds on warnings too, so a clean launcher is one it says nothing about.
    const ToolRun desktopCheck =
        RunTool(session.Directory(), {"desktop-file-validate", launcher.string()}, "desktop-file-validate");
    EXPECT_TRUE(Succeeded(desktopCheck));
    EXPECT_EQ(desktopCheck.output + desktopCheck.errors, "");
    EXPECT_TRUE(AppStreamValidates(session.Directory(), metainfo));

    std::map<std::string, std::string> keys = ReadLauncher(launcher);
    EXPECT_EQ(keys["Exec"], (prefix / "games/tavorin").string());
    EXPECT_EQ(keys["Path"], DataFolder(prefix).string());
    return keys;
}

// The icon in the hicolor theme, under the launcher's icon name: the game's own icon picture, in the
// folder of its size.
void ExpectIconInstalled(const fs::path& prefix, std::map<std::string, std::string> launcher)
{
    const fs::path picture = DataFolder(prefix) / FixtureAssets::Icon.path;
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile(picture.string()));
    const std::string size = std::to_string(icon.getSize().x) + "x" + std::to_string(icon.getSize().y);
    const fs::path themed = prefix / "share/icons/hicolor" / size / "apps" / (launcher["Icon"] + ".png");
    EXPECT_TRUE(fs::exists(themed)) << themed;
    EXPECT_TRUE(ReadFile(themed) == ReadFile(picture)) << themed << " is not " << picture;
}

// The menu's background as the installed picture has it.
std::vector<ExpectedPixel> BackgroundAsInstalled(const fs::path& dataFolder)
{
    sf::Image background;
    std::vector<ExpectedPixel> pixels;
    if (!background.loadFromFile((dataFolder / FixtureAssets::MenuBackground.path).string()))
    {
        ADD_FAILURE() << "no menu background in " << dataFolder;
        return pixels;
    }
    for (const sf::Vector2u point : BackgroundPoints)
        if (point.x < background.getSize().x && point.y < background.getSize().y)
            pixels.push_back({static_cast<int>(point.x), static_cast<int>(point.y), PixelAt(background, point)});
    return pixels;
}

// A release as a changelog entry names it: the version, and the date as YYYY-MM-DD.
struct Release
{
    std::string version;
    std::string date;
};

// The top entry of a Debian changelog: "tavorin (1.0.0) unstable; ..." up to its trailer line
// " -- Maintainer <address>  Mon, 14 Dec 2026 12:00:00 +0000".
Release TopEntry(const std::string& changelog)
{
    Release release;
    const std::vector<std::string> lines = Lines(changelog);
    if (lines.empty())
        return release;
    const std::size_t open = lines.front().find(" (");
    const std::size_t close = lines.front().find(')');
    if (open != std::string::npos && close != std::string::npos && close > open)
        release.version = lines.front().substr(open + 2, close - open - 2);
    for (const std::string& line : lines)
    {
        const std::size_t date = line.find(">  ");
        std::tm day{};
        if (line.rfind(" -- ", 0) == 0 && date != std::string::npos &&
            strptime(line.c_str() + date + 3, "%a, %d %b %Y", &day) != nullptr)
        {
            char iso[sizeof "YYYY-MM-DD"];
            std::strftime(iso, sizeof iso, "%F", &day);
            release.date = iso;
            break;
        }
    }
    return release;
}

// The copyright file, the changelog and the manual page, installed below prefix as Debian has them;
// the project's version is the one of the changelog's top entry, of the metainfo's release (on that
// entry's date) and of the manual page.
void ExpectDocumentsInstalled(const GameSession& session, const fs::path& prefix)
{
    const fs::path documents = prefix / "share/doc" / PackageName;
    EXPECT_EQ(ReadFile(documents / "copyright"), ReadFile(SourceDirectory / "packaging/copyright"));
    const ToolRun changelog =
        RunTool(session.Directory(), {"gzip", "-dc", (documents / "changelog.gz").string()}, "changelog");
    EXPECT_TRUE(Succeeded(changelog));
    EXPECT_EQ(changelog.output, ReadFile(SourceDirectory / "packaging/changelog"));

    const Release release = TopEntry(changelog.output);
    EXPECT_EQ(release.version, Version);
    const std::string metainfo = ReadFile(prefix / "share/metainfo" / (AppId + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<release version=\"" + Version + "\" date=\"" + release.date + "\"/>"), std::string::npos)
        << metainfo;
    EXPECT_EQ(metainfo.find("<screenshot"), std::string::npos) << "no screenshot address was given";

    // The page renders without a warning and tells how to start this prefix's game in its data folder.
    const fs::path manualPage = prefix / "share/man/man6/tavorin.6.gz";
    const ToolRun page =
        RunTool(session.Directory(), {"man", "--warnings", "-l", manualPage.string()}, "man", {"MANWIDTH=200"});
    EXPECT_TRUE(Succeeded(page));
    EXPECT_EQ(page.errors, "");
    const std::string start = "cd " + DataFolder(prefix).string() + " && " + (prefix / "games/tavorin").string();
    EXPECT_NE(page.output.find(start), std::string::npos) << page.output;
    EXPECT_NE(page.output.find("Tavorin " + Version + " "), std::string::npos) << page.output;
}

// Starts the game as its launcher does, the Exec command in the Path folder, and sees the menu drawn
// from the installed pictures, in a window of the launcher's class, with nothing to report; then
// closes it.
void PlayFromLauncher(GameSession& session, std::map<std::string, std::string> launcher)
{
    // Our launcher's Exec is a plain command line: no quoting and no field codes.
    std::vector<std::string> command;
    std::istringstream words(launcher["Exec"]);
    for (std::string word; words >> word;)
        command.push_back(word);
    ASSERT_FALSE(command.empty());

    session.Start(command, launcher["Path"]);
    EXPECT_TRUE(session.Window().WaitForPixels(BackgroundAsInstalled(launcher["Path"]), Patience));
    EXPECT_EQ(session.Window().ClassName(), launcher["StartupWMClass"]);
    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}

// Every file below folder.
std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.insert(entry.path().string());
    return files;
}

bool IsPackageInstalled(const GameSession& session)
{
    const ToolRun query = RunTool(session.Directory(), {"dpkg-query", "-W", "-f=${Status}", PackageName}, "dpkg-query");
    return query.output == "install ok installed";
}

// Uninstalls the package when it goes, also when the test fails half-way, so that no test leaves
// a game installed.
class PackageRemoval
{
public:
    explicit PackageRemoval(const GameSession& logsIn) : session(logsIn)
    {
    }

    ~PackageRemoval()
    {
        RunTool(session.Directory(), {"dpkg", "--purge", PackageName}, "dpkg-purge");
    }

    PackageRemoval(const PackageRemoval&) = delete;
    PackageRemoval& operator=(const PackageRemoval&) = delete;

private:
    const GameSession& session;
};
}

class InstallEndToEnd : public LinuxOnlyTest
{
protected:
    InstallEndToEnd() : LinuxOnlyTest("the install tree and its launcher", Sees::ThisBuildTree) {}
};

TEST_F(InstallEndToEnd, AnInstallIntoAPrefixGivesALauncherThatStartsTheGameOnItsMenu)
{
    GameSession session(GameSession::Assets::None);
    const fs::path prefix = session.Directory() / "prefix";
    ASSERT_TRUE(Succeeded(RunTool(session.Directory(),
                                  {TAVORIN_CMAKE, "--install", BuildDirectory.string(), "--prefix", prefix.string()},
                                  "install")));

    // Uninstalling removes what the install manifest lists: every file that was installed.
    const std::vector<std::string> manifest = Lines(ReadFile(BuildDirectory / "install_manifest.txt"));
    EXPECT_EQ(FilesBelow(prefix), std::set<std::string>(manifest.begin(), manifest.end()));

    const std::map<std::string, std::string> launcher = CheckedLauncher(session, prefix);
    ExpectDocumentsInstalled(session, prefix);
    ExpectIconInstalled(prefix, launcher);
    PlayFromLauncher(session, launcher);
}

TEST_F(InstallEndToEnd, TheDebianPackageInstallsAGameThatStartsFromItsLauncherAndPurgesWithoutATrace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "installing a Debian package takes root";
    GameSession session(GameSession::Assets::None);
    if (!Succeeded(RunTool(session.Directory(), {"dpkg", "--version"}, "dpkg-version")))
        GTEST_SKIP() << "dpkg is not available here";
    if (IsPackageInstalled(session))
        GTEST_SKIP() << "a " << PackageName << " package is installed already, and this test leaves it alone";

    const fs::path packages = session.Directory() / "packages";
    ASSERT_TRUE(Succeeded(RunTool(session.Directory(),
                                  {TAVORIN_CPACK, "-G", "DEB", "--config",
                                   (BuildDirectory / "CPackConfig.cmake").string(), "-B", packages.string()},
                                  "cpack")));
    std::vector<fs::path> debs;
    for (const fs::directory_entry& entry : fs::directory_iterator(packages))
        if (entry.path().extension() == ".deb")
            debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1U);

    ASSERT_TRUE(Succeeded(RunTool(session.Directory(), {"dpkg", "--install", debs.front().string()}, "dpkg-install")));
    std::optional<PackageRemoval> removal(std::in_place, session);

    const std::map<std::string, std::string> launcher = CheckedLauncher(session, PackagePrefix);
    std::vector<fs::path> packageFiles;
    for (const std::string& line :
         Lines(RunTool(session.Directory(), {"dpkg", "--listfiles", PackageName}, "dpkg-list").output))
        if (!line.empty() && line.front() == '/' && !fs::is_directory(line))
            packageFiles.push_back(line);
    EXPECT_FALSE(packageFiles.empty());

    // The manual page is found by its section and name, as a player asks for it.
    const ToolRun page = RunTool(session.Directory(), {"man", "6", PackageName}, "man-6-tavorin");
    EXPECT_TRUE(Succeeded(page));
    EXPECT_NE(page.output.find("tavorin - two-paddle ball game"), std::string::npos) << page.output;

    ExpectIconInstalled(PackagePrefix, launcher);
    PlayFromLauncher(session, launcher);

    removal.reset();
    EXPECT_FALSE(IsPackageInstalled(session)) << ReadFile(session.Directory() / "dpkg-purge.out");
    for (const fs::path& file : packageFiles)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(DataFolder(PackagePrefix)));
    EXPECT_FALSE(fs::exists(PackagePrefix / "share/doc" / PackageName));
}
