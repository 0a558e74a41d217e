#ifndef TAVORIN_FRAMEWORK_STAGE_HPP
#define TAVORIN_FRAMEWORK_STAGE_HPP

#include "assets/AssetPaths.hpp"

/// What a screen shows behind its sprites and what it plays: the background's slot of the image
/// table, the music streamed once through from the screen's start and the one sound effect it owns.
struct Stage
{
    ImageSlot background;
    const char* musicFile;   ///< below the asset folder; null for a screen without music
    const char* effectFile;  ///< below the asset folder
    bool effectAtStart;      ///< the effect also sounds as the screen starts, over its music
};

#endif
