#include "EndToEnd.hpp"
#include "GameCommand.hpp"
#include "LinuxOnlyTest.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/audio/AudioCapture.hpp"
#include "testsupport/display/VirtualDisplay.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"
#include "testsupport/gtest/TestDirectory.hpp"
#include "testsupport/process/ChildProcess.hpp"
#include "testsupport/process/FileOpenCounter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Without an X display the game cannot open its window: it says so in one line that tells what to
// check, and ends at once with status 1, without a core dump: a game that aborted would end by its
// signal instead, whether or not a core could be written.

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

class DisplayEndToEnd : public LinuxOnlyTest
{
protected:
    DisplayEndToEnd() : LinuxOnlyTest("the X display check") {}
};

TEST_F(DisplayEndToEnd, WithoutADisplayTheGameSaysWhyAndEndsWithStatusOne)
{
    // Nothing to load here: the game ends before it would look for its files.
    const TestDirectory scratch("tavorin-display-");
    struct Case
    {
        const char* name;
        std::vector<std::string> command;
        std::string why;  // what the line says of the variable
    };
    const std::string unserved = UnservedDisplay();
    const std::string notSet = "no X display could be opened, and the DISPLAY variable is not set; ";
    const Case cases[] = {
        {"DISPLAY unset", {"env", "-u", "DISPLAY"}, notSet},
        // As a shell's "DISPLAY= tavorin" leaves it: no name is no display either.
        {"DISPLAY set but empty", {"env", "DISPLAY="}, notSet},
        {"DISPLAY naming no server",
         {"env", "DISPLAY=" + unserved},
         "no X display could be opened at DISPLAY=" + unserved + "; "},
    };
    for (const Case& unopened : cases)
    {
        const fs::path log = scratch.Path() / (std::string(unopened.name) + ".txt");
        std::vector<std::string> command = unopened.command;
        command.insert(command.end(), GameCommand().begin(), GameCommand().end());
        ChildProcess game(ChildProcess::Launch{command, scratch.Path(), {}, log, log});
        EXPECT_EQ(game.WaitForExit(Promptly), "exit status 1") << unopened.name;
        const std::string said = game.ErrorOutput();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << unopened.name << ":\n" << said;
        EXPECT_NE(said.find(unopened.why), std::string::npos) << unopened.name << ":\n" << said;
    }
}

TEST_F(DisplayEndToEnd, TheWindowOpensEveryTimeOnAServerThatResetsWhenItsLastClientLeaves)
{
    // The game is the server's only client, as under a bare xinit: each game that ends leaves the
    // server resetting just as the next one starts, and a game that let go of the display between its
    // first look at it and its window found the server gone in the middle of that, now and then.
    const TestDirectory scratch("tavorin-display-");
    FixtureAssets::CopyInto(scratch.Path());
    const VirtualDisplay display(scratch.Path() / "xvfb.log", VirtualDisplay::Hold::Unheld);
    const AudioCapture audio(scratch.Path());
    std::vector<std::string> environment = audio.Environment();
    environment.push_back("DISPLAY=" + display.Name());
    // The menu opens its click only once the window is open: nothing of the server may be asked from
    // here, as that would hold it.
    const fs::path click = scratch.Path() / FixtureAssets::Click.path;
    const FileOpenCounter effects(click.parent_path());
    const fs::path log = scratch.Path() / "game.txt";
    // A game that let go of the display early failed within 20 starts in each of three runs here (at
    // the 5th, 19th and 19th start), but only on a busy machine, where its window came while the server
    // was resetting; twice as many make it plain. The server's log shows the fault on any machine: it
    // was left without clients, and reset, while the game started.
    constexpr int Starts = 40;
    for (int start = 1; start <= Starts; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        // The last game's end has left the server without clients; the next game starts on a server
        // that is resetting, or has reset.
        ASSERT_TRUE(PollUntil(Patience, [&] { return display.Clients().connected == 0; }))
            << display.Clients().connected << " clients still connected";
        const std::size_t resets = display.Clients().resets;
        const std::size_t clicks = effects.Openings(click.filename().string());
        ChildProcess game(ChildProcess::Launch{GameCommand(), scratch.Path(), environment, log, log});
        PollUntil(Patience, [&] { return !game.IsRunning() || effects.Openings(click.filename().string()) > clicks; });
        ASSERT_TRUE(game.IsRunning()) << game.WaitForExit(Promptly) << "; its error output:\n" << game.ErrorOutput();
        ASSERT_GT(effects.Openings(click.filename().string()), clicks) << "the menu was not built";
        ASSERT_EQ(display.Clients().resets, resets) << "the game left the server without clients before its window";
    }
}
