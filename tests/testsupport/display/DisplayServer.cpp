/*
 * Chooses the X server kind from one environment variable, for the whole run.
 */
#include "testsupport/display/DisplayServer.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

DisplayServer ChosenDisplayServer()
{
    // The static's initialiser runs on the first call only; if it throws, nothing is stored and
    // the next call reads the variable again.
    static const DisplayServer server = [] {
        const char* const setting = std::getenv("TAVORIN_DISPLAY_SERVER");
        const std::string name = setting != nullptr ? setting : "";
        if (name.empty() || name == "xvfb")
            return DisplayServer::Xvfb;
        if (name == "weston")
            return DisplayServer::Weston;
        throw std::invalid_argument("TAVORIN_DISPLAY_SERVER is \"" + name + "\"; it may be \"xvfb\" or \"weston\"");
    }();
    return server;
}
