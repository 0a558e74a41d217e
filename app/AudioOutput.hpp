#ifndef TAVORIN_APP_AUDIOOUTPUT_HPP
#define TAVORIN_APP_AUDIOOUTPUT_HPP

/// \brief Makes the game run silently where no audio output can be opened.
///
/// Without a usable output the audio library neither plays nor falls back to silence: every
/// music thread then spins and floods the error stream. Checked once, before the first sound
/// object exists; where the output cannot be opened, sound goes to the library's silent output.
void EnsureAudioOutput();

#endif
