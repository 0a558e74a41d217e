#ifndef TAVORIN_APP_SCREENLOOP_HPP
#define TAVORIN_APP_SCREENLOOP_HPP

#include "app/ImageTable.hpp"
#include "framework/ScreenKind.hpp"
#include "series/SfmlSeries.hpp"

#include <cstdint>

namespace sf
{
class RenderWindow;
}

/// \brief The screen that screenChoice names; a value that names none gives the main menu and is reset to 0.
ScreenKind ChooseScreen(std::int8_t& screenChoice);

/// \brief Builds one screen after another, as the screen choice asks, for the rest of the process.
[[noreturn]] void RunScreenLoop(sf::RenderWindow& window, const ImageTable& imageTable, std::int8_t& screenChoice,
                                WindowEvent& event);

#endif
