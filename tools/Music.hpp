#ifndef TAVORIN_TOOLS_MUSIC_HPP
#define TAVORIN_TOOLS_MUSIC_HPP

#include "Mix.hpp"

/// \brief The menu's music: a calm piece for marimba, harp and pads in C major, about a minute and a half,
/// that closes on a long final chord.
Mix MakeMenuMusic();

/// \brief The match's music: a driving piece in A minor for xylophone, reed lead, bass and drums, a little
/// over two minutes, that closes on a final hit.
Mix MakeBattleMusic();

#endif
