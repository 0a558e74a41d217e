#ifndef TAVORIN_BENCH_SCREENCHANGE_HPP
#define TAVORIN_BENCH_SCREENCHANGE_HPP

#include "app/ImageTable.hpp"

#include <vector>

/// \brief Milliseconds of the work that a screen change cannot do without, measured in this process
/// with the game's own screens: the menu takes Return (which stops its music) and goes, and the next
/// screen is built, which opens its sound files and starts them; the audio device stays open
/// meanwhile. The Return figure's goal allows this on top of two frames.
///
/// next is the menu cursor's screen choice (1 one-player match, 4 options); the audio library
/// must already be set to its silent output, as for the measured programs.
std::vector<double> TimeScreenChange(const ImageTable& pictures, int next, int repetitions);

#endif
