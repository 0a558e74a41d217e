#include "EndToEnd.hpp"
#include "GameCommand.hpp"
#include "GameSession.hpp"
#include "LinuxOnlyTest.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/process/ProcessResources.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// On a machine without a sound card or a sound server the audio library cannot open an output.
// Left at that, every music thread of the game spins and writes an error line in each turn:
// seconds of processor time a second and megabytes of error output. The game must run silently
// instead, at the cost of a game with a working output, and play as usual.

namespace
{
// How long the processor time of each scene is measured.
constexpr std::chrono::seconds MeasuredSpan(4);

// The most a game without an output may cost against one with a working output; the fault costs
// many times as much.
constexpr double AllowedRatio = 1.2;

// What tells that this machine has a sound card, or "" if nothing does.
std::string SoundCard()
{
    if (std::filesystem::exists("/dev/snd"))
        return "/dev/snd exists";
    const std::vector<std::string> cards = Lines(ReadFile("/proc/asound/cards"));
    if (!cards.empty() && cards.front().find("no soundcards") == std::string::npos)
        return "/proc/asound/cards lists " + cards.front();
    return "";
}

// Processor time of the two games over the same span, so that both run under the same load.
struct Costs
{
    std::chrono::milliseconds withOutput;
    std::chrono::milliseconds withoutOutput;
};

// The game's own, also where it runs below a launcher such as Wine's.
std::chrono::milliseconds ProcessorTime(GameSession& session)
{
    return TreeProcessorTime(session.Game().Id());
}

Costs Measure(GameSession& withOutput, GameSession& withoutOutput, const char* scene)
{
    const std::chrono::milliseconds startWith = ProcessorTime(withOutput);
    const std::chrono::milliseconds startWithout = ProcessorTime(withoutOutput);
    // The measured span itself: nothing is waited for.
    std::this_thread::sleep_for(MeasuredSpan);
    const Costs costs{ProcessorTime(withOutput) - startWith, ProcessorTime(withoutOutput) - startWithout};
    std::cout << scene << ", processor time over " << MeasuredSpan.count() << " s: " << costs.withOutput.count()
              << " ms with an output, " << costs.withoutOutput.count() << " ms without" << std::endl;
    return costs;
}

void ExpectNoDearer(const Costs& costs)
{
    EXPECT_LE(static_cast<double>(costs.withoutOutput.count()),
              AllowedRatio * static_cast<double>(costs.withOutput.count()))
        << "without an output " << costs.withoutOutput.count() << " ms, with one " << costs.withOutput.count() << " ms";
}

// A way for the game to find no output.
struct NoOutput
{
    const char* name;
    /// The environment that leaves it without one.
    std::vector<std::string> (AudioCapture::*environment)() const;
    /// The words before the game's command: the program that starts it, if any.
    std::vector<std::string> launcher;
};

// How the test's listing and its failures name a case.
void PrintTo(const NoOutput& way, std::ostream* out)
{
    *out << way.name;
}

std::string CaseName(const ::testing::TestParamInfo<NoOutput>& row)
{
    return row.param.name;
}

// A launcher that leaves SIGCHLD ignored in the programs that it starts; the child check's answer would be
// reaped unread.
const std::vector<std::string> IgnoringChildSignals = {"perl", "-e", "$SIG{CHLD} = 'IGNORE'; exec { $ARGV[0] } @ARGV"};

class AudioOutputEndToEnd : public ::testing::TestWithParam<NoOutput>
{
};
}

TEST_P(AudioOutputEndToEnd, WithoutASoundCardTheGameRunsSilentlyAtTheUsualCostAndPlaysAsUsual)
{
    const std::string card = SoundCard();
    if (!card.empty())
        GTEST_SKIP() << "this machine has a sound card (" << card << "), which the audio library may fall back to";
    const NoOutput& way = GetParam();
    if (!way.launcher.empty() && PlaysWindowsGame())
        GTEST_SKIP() << "the game under test is a Windows build, which knows no SIGCHLD";

    // The two games run side by side, one playing into its capture, the other sent to a sound server
    // that is not there.
    GameSession withOutput;
    GameSession withoutOutput;
    withOutput.Start();
    std::vector<std::string> command = way.launcher;
    command.insert(command.end(), GameCommand().begin(), GameCommand().end());
    withoutOutput.Start(command, withoutOutput.Directory(), (withoutOutput.Audio().*way.environment)());
    GameSession* const both[] = {&withOutput, &withoutOutput};

    // Down moves the highlight; then each menu is measured, well after its first frames.
    for (GameSession* session : both)
        ASSERT_TRUE(session->Window().WaitForPixels(MenuShowing(1), Patience));
    for (GameSession* session : both)
        session->Display().TapKeys({XK_Down});
    for (GameSession* session : both)
        ASSERT_TRUE(session->Window().WaitForPixels(MenuShowing(2), Patience));
    ExpectNoDearer(Measure(withOutput, withoutOutput, "menu"));

    // Up and Return on one player start a match.
    for (GameSession* session : both)
        session->Display().TapKeys({XK_Up, XK_Return});
    for (GameSession* session : both)
        ASSERT_TRUE(session->Window().WaitForPixels(MatchLeftSideShowing(), Patience));
    ExpectNoDearer(Measure(withOutput, withoutOutput, "match"));

    for (GameSession* session : both)
    {
        session->Window().Close();
        EXPECT_EQ(session->Game().WaitForExit(Patience), "exit status 0");
    }
    // The working output really played; the other game really went without one, as nothing reached
    // its capture.
    EXPECT_TRUE(withOutput.Audio().WaitForTone(FixtureAssets::MenuMusic.introFrequency, 0, Patience));
    EXPECT_LT(withoutOutput.Audio().SoundLevel(0, withoutOutput.Audio().Mark()), AudioCapture::AudibleLevel);
    // Nor does it say anything about it: the fault writes hundreds of thousands of lines in a few seconds,
    // and the library's fallback one each time it opens its device.
    EXPECT_EQ(withoutOutput.ErrorLines(), std::vector<std::string>())
        << withoutOutput.Game().ErrorOutput().substr(0, 2000);
}

// Sent to a sound server that is not there, with the audio library kept to it or free to go on to the
// sound card, as a player's is; and started by a launcher that leaves SIGCHLD ignored.
INSTANTIATE_TEST_SUITE_P(WithoutAnOutput, AudioOutputEndToEnd,
                         ::testing::Values(NoOutput{"KeptToAnAbsentServer", &AudioCapture::NoOutputEnvironment, {}},
                                           NoOutput{"TheLibrarysOwnOutputs", &AudioCapture::NoServerEnvironment, {}},
                                           NoOutput{"LaunchedIgnoringSigchld", &AudioCapture::NoServerEnvironment,
                                                    IgnoringChildSignals}),
                         CaseName);

class ChildCheckEndToEnd : public LinuxOnlyTest
{
protected:
    ChildCheckEndToEnd()
        : LinuxOnlyTest("a child check killed by an agent loaded with LD_PRELOAD", Sees::ThisBuildTree)
    {
    }
};

// A check whose child dies before it answers has said nothing of the output, and the game leaves the
// output as the player's settings have it rather than silence a player who has one: it plays.
TEST_F(ChildCheckEndToEnd, ACheckThatGivesNoAnswerLeavesTheOutputAsItIs)
{
    GameSession session;
    const std::filesystem::path killed = session.Directory() / "child-killed";
    session.Start({"LD_PRELOAD=" TAVORIN_ANSWERLESS_CHILD, "TAVORIN_ANSWERLESS_MARK=" + killed.string()});
    ASSERT_TRUE(session.Window().WaitForPixels(MenuShowing(1), Patience));
    EXPECT_TRUE(session.Audio().WaitForTone(MenuMusic.introFrequency, 0, Patience));
    EXPECT_TRUE(std::filesystem::exists(killed)) << "the game's child check was not killed";
    session.Window().Close();
    EXPECT_TRUE(session.EndsCleanly());
}
