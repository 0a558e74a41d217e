/*
 * Turns environment settings into the word lists that start the game or its launcher, and answers
 * questions about which game those words run.
 */
#include "GameCommand.hpp"

#include <cstdlib>
#include <sstream>

namespace
{
// The words of a setting, split at spaces; none when it is not set.
std::vector<std::string> Words(const char* name)
{
    const char* const setting = std::getenv(name);
    std::vector<std::string> words;
    if (setting == nullptr)
        return words;
    std::istringstream text(setting);
    // Extraction skips runs of whitespace, so a blank setting gives no words; quotes don't group,
    // so a path containing a space is split.
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}
}

const std::vector<std::string>& GameCommand()
{
    // Built on the first call and kept, so later changes to the setting don't alter the command.
    static const std::vector<std::string> command = [] {
        std::vector<std::string> words = Words("TAVORIN_GAME_COMMAND");
        if (words.empty())
            return std::vector<std::string>{TAVORIN_GAME_BINARY};
        return words;
    }();
    return command;
}

bool PlaysThisBuildTreesGame()
{
    return Words("TAVORIN_GAME_COMMAND").empty();
}

const std::vector<std::string>& LauncherCommand()
{
    static const std::vector<std::string> command = Words("TAVORIN_LAUNCHER_COMMAND");
    return command;
}

bool PlaysWindowsGame()
{
    const std::string windowsProgram = ".exe";
    // Checks each word, as a wrapper may precede the program; the size test keeps the subtraction
    // from wrapping around.
    for (const std::string& word : GameCommand())
        if (word.size() > windowsProgram.size() &&
            word.compare(word.size() - windowsProgram.size(), windowsProgram.size(), windowsProgram) == 0)
            return true;
    return false;
}
