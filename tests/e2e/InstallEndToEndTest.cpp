#include "EndToEnd.hpp"
#include "GameSession.hpp"
#include "LinuxOnlyTest.hpp"
#include "Project.hpp"
#include "series/SfmlSeries.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/gtest/TestDirectory.hpp"
#include "testsupport/process/ToolRun.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <set>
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

// Where an install into prefix puts what a player types to start the game.
fs::path GamesFolder(const fs::path& prefix)
{
    return prefix / "games";
}

// Where an install into prefix puts the game program itself, which the launcher starts.
fs::path ProgramFile(const fs::path& prefix)
{
    return prefix / "lib/games/tavorin/tavorin";
}

// A folder of the session that holds nothing, outside the data folder: where a player may be when
// typing the game's name.
fs::path EmptyFolder(const GameSession& session)
{
    const fs::path folder = session.Directory() / "empty";
    fs::create_directories(folder);
    return folder;
}

// The keys of a desktop file's [Desktop Entry] group.
std::map<std::string, std::string> ReadDesktopEntry(const fs::path& file)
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

// The installed desktop file and metainfo below prefix, checked with the desktop's own validators;
// its entry must run the game's command of that prefix. Returns the entry's keys.
std::map<std::string, std::string> CheckedDesktopEntry(const GameSession& session, const fs::path& prefix)
{
    const fs::path desktopFile = prefix / "share/applications" / (AppId + ".desktop");
    const fs::path metainfo = prefix / "share/metainfo" / (AppId + ".metainfo.xml");
    // desktop-file-validate succeeds on warnings too, so a clean desktop file is one it says nothing about.
    const ToolRun desktopCheck =
        RunTool(session.Directory(), {"desktop-file-validate", desktopFile.string()}, "desktop-file-validate");
    EXPECT_TRUE(Succeeded(desktopCheck));
    EXPECT_EQ(desktopCheck.output + desktopCheck.errors, "");
    EXPECT_TRUE(AppStreamValidates(session.Directory(), metainfo));

    std::map<std::string, std::string> keys = ReadDesktopEntry(desktopFile);
    EXPECT_EQ(keys["Exec"], (GamesFolder(prefix) / "tavorin").string());
    return keys;
}

// The icon in the hicolor theme, under the desktop entry's icon name: the game's own icon picture, in the
// folder of its size.
void ExpectIconInstalled(const fs::path& prefix, std::map<std::string, std::string> desktopEntry)
{
    const fs::path picture = DataFolder(prefix) / FixtureAssets::Icon.path;
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile(picture.string()));
    const std::string size = std::to_string(icon.getSize().x) + "x" + std::to_string(icon.getSize().y);
    const fs::path themed = prefix / "share/icons/hicolor" / size / "apps" / (desktopEntry["Icon"] + ".png");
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

    // The page renders without a warning and names this prefix's data folder.
    const fs::path manualPage = prefix / "share/man/man6/tavorin.6.gz";
    const ToolRun page =
        RunTool(session.Directory(), {"man", "--warnings", "-l", manualPage.string()}, "man", {"MANWIDTH=200"});
    EXPECT_TRUE(Succeeded(page));
    EXPECT_EQ(page.errors, "");
    EXPECT_NE(page.output.find((DataFolder(prefix) / "ressources/").string()), std::string::npos) << page.output;
    EXPECT_NE(page.output.find("Tavorin " + Version + " "), std::string::npos) << page.output;
}

// Starts the game as a player does who types its name in an empty folder, with the prefix's games
// folder on the shell's PATH, and sees the menu drawn from the installed pictures, in a window of the
// desktop entry's class, with nothing to report; then closes it.
void PlayTypedInAnEmptyFolder(GameSession& session, const fs::path& prefix,
                              std::map<std::string, std::string> desktopEntry)
{
    const char* const path = std::getenv("PATH");
    session.Start({"sh", "-c", "tavorin"}, EmptyFolder(session),
                  {"PATH=" + GamesFolder(prefix).string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")});
    EXPECT_TRUE(session.Window().WaitForPixels(BackgroundAsInstalled(DataFolder(prefix)), Patience));
    EXPECT_EQ(session.Window().ClassName(), desktopEntry["StartupWMClass"]);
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

TEST_F(InstallEndToEnd, AnInstallIntoAPrefixGivesAGameThatStartsOnItsMenuFromAnyFolder)
{
    GameSession session(GameSession::Assets::None);
    const fs::path prefix = session.Directory() / "prefix";
    ASSERT_TRUE(Succeeded(RunTool(session.Directory(),
                                  {TAVORIN_CMAKE, "--install", BuildDirectory.string(), "--prefix", prefix.string()},
                                  "install")));

    // Uninstalling removes what the install manifest lists: every file that was installed.
    const std::vector<std::string> manifest = Lines(ReadFile(BuildDirectory / "install_manifest.txt"));
    EXPECT_EQ(FilesBelow(prefix), std::set<std::string>(manifest.begin(), manifest.end()));

    const std::map<std::string, std::string> desktopEntry = CheckedDesktopEntry(session, prefix);
    ExpectDocumentsInstalled(session, prefix);
    ExpectIconInstalled(prefix, desktopEntry);
    PlayTypedInAnEmptyFolder(session, prefix, desktopEntry);
}

TEST_F(InstallEndToEnd, TheLauncherRunsTheProgramInTheDataFolderWithItsArgumentsOrSaysThatTheFolderIsGone)
{
    const TestDirectory scratch("tavorin-launcher-");
    // A blank in the prefix, as in a player's own "My Games" folder, stays inside the launcher's paths.
    const fs::path prefix = scratch.Path() / "my games";
    ASSERT_TRUE(Succeeded(RunTool(scratch.Path(),
                                  {TAVORIN_CMAKE, "--install", BuildDirectory.string(), "--prefix", prefix.string()},
                                  "install")));
    // In the program's place, one that tells where it runs, whose child it is and what it was given.
    ASSERT_TRUE(fs::is_regular_file(ProgramFile(prefix))) << ProgramFile(prefix);
    std::ofstream(ProgramFile(prefix)) << "#!/bin/sh\n"
                                          "pwd\n"
                                          "echo \"$PPID\"\n"
                                          "for argument; do echo \"[$argument]\"; done\n";
    const fs::path launcher = GamesFolder(prefix) / "tavorin";
    const std::vector<std::string> command = {launcher.string(), "two words", "*", ""};

    // The launcher becomes the program (the test is its parent), and hands on every argument as it is.
    const ToolRun run = RunTool(scratch.Path(), command, "launcher");
    EXPECT_TRUE(Succeeded(run));
    EXPECT_EQ(run.output, DataFolder(prefix).string() + "\n" + std::to_string(getpid()) + "\n[two words]\n[*]\n[]\n");
    EXPECT_EQ(run.errors, "");

    // Without its data folder the game would show a black window: the launcher says so in one line instead.
    fs::remove_all(DataFolder(prefix));
    const ToolRun withoutData = RunTool(scratch.Path(), command, "launcher-without-data");
    EXPECT_FALSE(Succeeded(withoutData));
    EXPECT_EQ(withoutData.output, "");
    EXPECT_EQ(Lines(withoutData.errors).size(), 1U) << withoutData.errors;
    EXPECT_NE(withoutData.errors.find(DataFolder(prefix).string()), std::string::npos) << withoutData.errors;
}

TEST_F(InstallEndToEnd, TheDebianPackageInstallsAGameThatStartsFromAnyFolderAndPurgesWithoutATrace)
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

    const std::map<std::string, std::string> desktopEntry = CheckedDesktopEntry(session, PackagePrefix);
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

    ExpectIconInstalled(PackagePrefix, desktopEntry);
    PlayTypedInAnEmptyFolder(session, PackagePrefix, desktopEntry);

    removal.reset();
    EXPECT_FALSE(IsPackageInstalled(session)) << ReadFile(session.Directory() / "dpkg-purge.out");
    for (const fs::path& file : packageFiles)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(DataFolder(PackagePrefix)));
    EXPECT_FALSE(fs::exists(ProgramFile(PackagePrefix).parent_path()));
    EXPECT_FALSE(fs::exists(PackagePrefix / "share/doc" / PackageName));
}
