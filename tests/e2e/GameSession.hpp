#ifndef TAVORIN_TESTS_E2E_GAMESESSION_HPP
#define TAVORIN_TESTS_E2E_GAMESESSION_HPP

#include "testsupport/audio/AudioCapture.hpp"
#include "testsupport/display/GameWindow.hpp"
#include "testsupport/display/VirtualDisplay.hpp"
#include "testsupport/gtest/TestDirectory.hpp"
#include "testsupport/process/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The real game, played as a person would: its own scratch working directory, its own X server,
/// everything it plays captured, keys typed into its window and its pixels read.
///
///     GameSession session;                       // fixture assets, X server, audio capture
///     session.Start();                           // the game runs and its window has the focus
///     const std::size_t mark = session.Audio().Mark();
///     session.Display().TapKeys({XK_Down});      // keys from <X11/keysym.h>
///     EXPECT_TRUE(session.Window().WaitForPixels(ScreenLooks::MenuShowing(2), GameSession::Patience));
///     EXPECT_TRUE(session.Audio().WaitForTone(FixtureAssets::Click.frequency, mark, GameSession::Patience));
///     session.Window().Close();
///     EXPECT_TRUE(session.EndsCleanly());
///
/// Before Start a test may remove or replace files below Directory(). After the game has ended,
/// Start runs it again in the same directory, on the same display and capture. When the test has
/// failed, the scratch directory (with the game's "game-stderr.txt") is kept and its path printed.
/// tests/e2e/README.md tells how to write a test with it.
class GameSession
{
public:
    /// What the working directory holds when the session begins.
    enum class Assets
    {
        Fixture,     ///< the complete fixture tree (FixtureAssets)
        ShortMusic,  ///< the fixture tree with the short musics (FixtureAssets::ShortenMusic)
        None         ///< no "ressources/" at all
    };

    /// How long a test waits for anything the game should do promptly, also on a loaded machine.
    static constexpr std::chrono::milliseconds Patience{5000};

    /// The game's frame: it draws and handles one event per frame, at 60 frames a second.
    static constexpr std::chrono::microseconds FrameTime{16667};

    /// \brief Makes the scratch directory (with the assets asked for), starts the X server and the capture.
    explicit GameSession(Assets assets = Assets::Fixture);

    /// \brief Like GameSession(Assets::None), then copies the tree at ressources as the directory's "ressources/".
    explicit GameSession(const std::filesystem::path& ressources);

    /// \brief Ends the game if it still runs, then the capture and the X server.
    ~GameSession();

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// \brief The game's working directory.
    const std::filesystem::path& Directory() const;

    /// \brief Starts the game and waits until its window is shown with the focus; throws if it never is.
    ///
    /// environment: "NAME=value" entries for this run of the game that replace the session's own,
    /// e.g. Audio().NoOutputEnvironment() to leave it without an audio output instead of playing into the capture.
    void Start(const std::vector<std::string>& environment = {});

    /// \brief Starts command in workingDirectory instead of the game under test (GameCommand) in Directory(), as Start does.
    void Start(const std::vector<std::string>& command, const std::filesystem::path& workingDirectory,
               const std::vector<std::string>& environment = {});

    /// \brief The X server: keys.
    VirtualDisplay& Display();

    /// \brief What the game has played.
    AudioCapture& Audio();

    /// \brief The running game: exit status and output. Valid after Start.
    ChildProcess& Game();

    /// \brief The game's window: pixels and closing. Valid after Start.
    GameWindow& Window();

    /// \brief The lines on the game's standard error, without the renderer's notice that the X server
    /// cannot wait for vertical sync and the audio library's notices about the capture's settings
    /// (AudioCapture::IsOutputNotice): what the game and its libraries had to report.
    std::vector<std::string> ErrorLines();

    /// \brief Waits for the game to end, and passes if it ended with status 0 and nothing in ErrorLines.
    ::testing::AssertionResult EndsCleanly();

private:
    TestDirectory directory;
    VirtualDisplay display;
    AudioCapture audio;
    std::unique_ptr<ChildProcess> game;
    std::optional<GameWindow> window;
};

#endif
