#ifndef TAVORIN_TOOLS_EFFECTS_HPP
#define TAVORIN_TOOLS_EFFECTS_HPP

#include "Mix.hpp"

/// \brief The menus' click: one soft knock on a small wooden block, well under a tenth of a second.
Mix MakeClick();

/// \brief The cue that opens a match: a quick rising run of bright bars landing on a ringing chord.
Mix MakeBeginCue();

#endif
