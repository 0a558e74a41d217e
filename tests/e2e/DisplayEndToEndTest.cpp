#include "testsupport/gtest/TestDirectory.hpp"
#include "testsupport/process/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Without an X display the game cannot open its window: it says so in one line that tells what to
// check, and ends at once with status 1, without a core dump.

namespace
{
namespace fs = std::filesystem;

// The game ends as soon as it knows; this allows for a loaded machine.
constexpr std::chrono::milliseconds Promptly(1000);

// A display number that no server serves: none listens on its socket.
std::string UnservedDisplay()
{
    int number = 97;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    return ":" + std::to_string(number);
}
}

TEST(DisplayEndToEnd, WithoutADisplayTheGameSaysWhyAndEndsWithStatusOne)
{
    // Nothing to load here: the game ends before it would look for its files.
    const TestDirectory scratch("tavorin-display-");
    struct Case
    {
        const char* name;
        std::vector<std::string> command;
    };
    const std::string unserved = UnservedDisplay();
    const Case cases[] = {
        {"DISPLAY unset", {"env", "-u", "DISPLAY", TAVORIN_GAME_BINARY}},
        {"DISPLAY naming no server", {"env", "DISPLAY=" + unserved, TAVORIN_GAME_BINARY}},
    };
    for (const Case& unopened : cases)
    {
        const fs::path log = scratch.Path() / (std::string(unopened.name) + ".txt");
        ChildProcess game(ChildProcess::Launch{unopened.command, scratch.Path(), {}, log, log});
        EXPECT_EQ(game.WaitForExit(Promptly), "exit status 1") << unopened.name;
        const std::string said = game.ErrorOutput();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << unopened.name << ":\n" << said;
        EXPECT_NE(said.find("DISPLAY"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(scratch.Path() / "core")) << unopened.name;
    }
}
