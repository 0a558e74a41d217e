#include "EndToEnd.hpp"
#include "GameCommand.hpp"
#include "OwnLooks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The Linux download (scripts/linux-build), unpacked, as a player of any distribution has it: its launcher
// starts the game in the download's own folder from wherever it is started, and its program brings every
// library of its own but what the system's desktop has. These tests run when the game under test is the
// download's program and TAVORIN_LAUNCHER_COMMAND starts its launcher (scripts/linux-tests sets both);
// they skip otherwise.

namespace
{
namespace fs = std::filesystem;

// The libraries that the download links into its program, and OpenAL Soft, which it carries beside it, by
// words of their file names (in lower case): none of the system's may be mapped into the game.
const std::vector<std::string> CarriedLibraries = {"sfml", "openal", "flac", "vorbis", "ogg", "freetype"};
const char* const BundledOpenAL = "libopenal.so.1";

// The files mapped into the process, by their paths as this process sees them.
std::set<fs::path> MappedFiles(int process)
{
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    std::set<fs::path> files;
    for (std::string line; std::getline(maps, line);)
    {
        // address, permissions, offset, device, inode, then the path, if any.
        std::istringstream fields(line);
        std::string field;
        for (int skipped = 0; skipped < 5; ++skipped)
            fields >> field;
        std::string path;
        std::getline(fields >> std::ws, path);
        if (!path.empty() && path.front() == '/')
            files.insert(path);
    }
    return files;
}

bool IsCarried(const fs::path& library)
{
    std::string name = library.filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(CarriedLibraries.begin(), CarriedLibraries.end(),
                       [&](const std::string& word) { return name.find(word) != std::string::npos; });
}
}

class DownloadEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (LauncherCommand().empty())
            GTEST_SKIP() << "the game under test is not the Linux download: TAVORIN_LAUNCHER_COMMAND is not set";
    }
};

TEST_F(DownloadEndToEnd, TheLauncherStartsTheDownloadsOwnGameFromAnyFolderAndThroughALink)
{
    // The working directory holds no "ressources/": whatever shows comes from the download's own folder.
    GameSession session(GameSession::Assets::None);
    const fs::path launcher = LauncherCommand().back();
    const fs::path linkFolder = session.Directory() / "bin";
    fs::create_directory(linkFolder);
    fs::create_symlink(launcher, linkFolder / "tavorin");
    struct Case
    {
        const char* name;
        fs::path started;
    };
    const Case cases[] = {{"the launcher itself", launcher}, {"a link to it in another folder", linkFolder / "tavorin"}};
    for (const Case& way : cases)
    {
        SCOPED_TRACE(way.name);
        std::vector<std::string> command = LauncherCommand();
        command.back() = way.started.string();
        session.Start(command, session.Directory());
        EXPECT_TRUE(OwnLooks::WaitForScreen(session, OwnLooks::Menu(1), "launched-menu.png"));
        session.Window().Close();
        // A file it could not find would be a line here.
        EXPECT_TRUE(session.EndsCleanly());
    }
}

TEST_F(DownloadEndToEnd, TheProgramMapsNoLibraryOfItsOwnFromTheSystemButItsOpenAL)
{
    GameSession session;
    session.Start();
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    const int game = session.Game().Id();
    // The program's own folder, as this process sees it, as it sees the mapped files.
    const fs::path folder = fs::read_symlink("/proc/" + std::to_string(game) + "/exe").parent_path();
    const std::set<fs::path> mapped = MappedFiles(game);
    std::vector<std::string> carried;
    for (const fs::path& file : mapped)
        if (IsCarried(file))
            carried.push_back(file.string());
    EXPECT_EQ(carried, std::vector<std::string>{(folder / BundledOpenAL).string()});
    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}
