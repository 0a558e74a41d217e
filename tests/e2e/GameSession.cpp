#include "GameSession.hpp"

#include "GameCommand.hpp"
#include "assets/AssetPaths.hpp"
#include "testsupport/Files.hpp"
#include "testsupport/Poll.hpp"
#include "testsupport/fixture/FixtureAssets.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace
{
// SFML says this once per window on an X server without vertical sync; it reports no fault.
const char* const VerticalSyncNotice = "Setting vertical sync not supported";

// Starting the game includes its first OpenGL context on a software renderer.
constexpr std::chrono::milliseconds WindowTimeout(20000);

// The sound server's settings keep the audio library to its PulseAudio driver, as it would go on to a sound card
// where the server fails it. The Windows build's library has no such driver and would find no output with that
// setting; under Wine its sound goes through Wine's own drivers, which are kept to the PulseAudio one instead.
const std::string LinuxDriverChoice = "ALSOFT_DRIVERS=";
const std::string WineDriverChoice = "WINEDLLOVERRIDES=winealsa.drv=d";

// The session's environment as the game under test takes it.
std::vector<std::string> ForTheGame(std::vector<std::string> environment)
{
    if (!PlaysWindowsGame())
        return environment;
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                                     [](const std::string& entry) { return entry.rfind(LinuxDriverChoice, 0) == 0; }),
                      environment.end());
    environment.push_back(WineDriverChoice);
    return environment;
}
}

GameSession::GameSession(Assets assets)
    : directory("tavorin-e2e-"), display(Directory() / "display-server.log"), audio(Directory())
{
    if (assets != Assets::None)
        FixtureAssets::CopyInto(Directory());
    if (assets == Assets::ShortMusic)
        FixtureAssets::ShortenMusic(Directory());
}

GameSession::GameSession(const std::filesystem::path& ressources) : GameSession(Assets::None)
{
    std::filesystem::copy(ressources, Directory() / AssetFolder, std::filesystem::copy_options::recursive);
}

GameSession::~GameSession() = default;

const std::filesystem::path& GameSession::Directory() const
{
    return directory.Path();
}

void GameSession::Start(const std::vector<std::string>& environment)
{
    Start(GameCommand(), Directory(), environment);
}

void GameSession::Start(const std::vector<std::string>& command, const std::filesystem::path& workingDirectory,
                        const std::vector<std::string>& environment)
{
    if (game && game->IsRunning())
        throw std::logic_error("the game is already running");
    window.reset();
    game.reset();
    // The game's window carries no process id, so a window found later is the new game's only
    // once the previous game's window has gone.
    if (!PollUntil(Patience, [this] { return !GameWindow::Find(display); }))
        throw std::runtime_error("the previous game's window is still there");
    std::vector<std::string> gameEnvironment = audio.Environment();
    const std::vector<std::string> shownOn = display.Environment();
    gameEnvironment.insert(gameEnvironment.end(), shownOn.begin(), shownOn.end());
    gameEnvironment.insert(gameEnvironment.end(), environment.begin(), environment.end());
    game = std::make_unique<ChildProcess>(ChildProcess::Launch{command, workingDirectory, ForTheGame(gameEnvironment),
                                                               Directory() / "game-stdout.txt",
                                                               Directory() / "game-stderr.txt"});
    PollUntil(WindowTimeout, [this] {
        window = GameWindow::Find(display);
        if (window)
            window->Focus();
        return (window && window->IsReady()) || !game->IsRunning();
    });
    if (!window || !window->IsReady())
        throw std::runtime_error("the game's window did not show (" + game->WaitForExit(Patience) +
                                 "); its error output:\n" + game->ErrorOutput());
}

VirtualDisplay& GameSession::Display()
{
    return display;
}

AudioCapture& GameSession::Audio()
{
    return audio;
}

ChildProcess& GameSession::Game()
{
    if (!game)
        throw std::logic_error("the game has not been started");
    return *game;
}

GameWindow& GameSession::Window()
{
    if (!window)
        throw std::logic_error("the game's window has not been shown");
    return *window;
}

std::vector<std::string> GameSession::ErrorLines()
{
    std::vector<std::string> lines = Lines(Game().ErrorOutput());
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   return line == VerticalSyncNotice || AudioCapture::IsOutputNotice(line);
                               }),
                lines.end());
    return lines;
}

::testing::AssertionResult GameSession::EndsCleanly()
{
    const std::string status = Game().WaitForExit(Patience);
    if (status == "exit status 0" && ErrorLines().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the game: " << status << "; its error output:\n" << Game().ErrorOutput();
}
