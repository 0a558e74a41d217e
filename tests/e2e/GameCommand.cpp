/*
 * Settles the game's start command once per test process and judges from its words whether that is
 * a Windows build.
 */
#include "GameCommand.hpp"

#include <cstdlib>
#include <sstream>

const std::vector<std::string>& GameCommand()
{
    // Runs on the first call only, so later changes to the environment have no effect.
    static const std::vector<std::string> command = [] {
        const char* const setting = std::getenv("TAVORIN_GAME_COMMAND");
        if (setting == nullptr || *setting == '\0')
            return std::vector<std::string>{TAVORIN_GAME_BINARY};
        std::vector<std::string> words;
        std::istringstream text(setting);
        for (std::string word; text >> word;)
            words.push_back(word);
        return words;
    }();
    return command;
}

bool PlaysWindowsGame()
{
    const std::string windowsProgram = ".exe";
    // The size check comes first, as the subtraction would wrap round for a shorter word.
    for (const std::string& word : GameCommand())
        if (word.size() > windowsProgram.size() &&
            word.compare(word.size() - windowsProgram.size(), windowsProgram.size(), windowsProgram) == 0)
            return true;
    return false;
}
