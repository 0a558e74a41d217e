#ifndef TAVORIN_TESTS_E2E_GAMECOMMAND_HPP
#define TAVORIN_TESTS_E2E_GAMECOMMAND_HPP

#include <string>
#include <vector>

/// \brief The command that starts the game under test: the words of TAVORIN_GAME_COMMAND, split at spaces, when it
/// is set (e.g. "scripts/wine-run /abs/build-windows/tavorin.exe", the Windows build under Wine), else the built game.
const std::vector<std::string>& GameCommand();

/// \brief Whether GameCommand runs a Windows build of the game: one of its words names a ".exe".
bool PlaysWindowsGame();

/// \brief Whether GameCommand runs this build tree's own game: TAVORIN_GAME_COMMAND is not set.
bool PlaysThisBuildTreesGame();

/// \brief The command that starts the Linux download's launcher when the game under test is that download's
/// program: the words of TAVORIN_LAUNCHER_COMMAND, split at spaces; empty when it is not set.
const std::vector<std::string>& LauncherCommand();

#endif
