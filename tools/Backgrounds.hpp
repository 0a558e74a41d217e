#ifndef TAVORIN_TOOLS_BACKGROUNDS_HPP
#define TAVORIN_TOOLS_BACKGROUNDS_HPP

#include "Canvas.hpp"

class Lettering;

/// \brief The background of the main menu and the options screen: a plank wall with the title sign,
/// a picture of the game on the left and the right-hand side left plain for the buttons and rows.
Canvas MakeMenuBackground(const Lettering& title);

/// \brief The match's background: a wooden table whose rails lie exactly where the ball turns.
Canvas MakeMatchBackground();

#endif
