#ifndef TAVORIN_BENCH_AUDIOFOOTPRINT_HPP
#define TAVORIN_BENCH_AUDIOFOOTPRINT_HPP

/// \brief Resident memory, in MiB, that starting the audio library adds to this process: SFML opens
/// its device and context for the first sound object, which is what every screen of the game has
/// and the floor has not. Measured in the bench process; call it before any sound object exists.
double MeasureAudioFootprintMiB();

#endif
