#ifndef TAVORIN_TOOLS_SCORE_HPP
#define TAVORIN_TOOLS_SCORE_HPP

#include "Mix.hpp"

#include <functional>
#include <string>
#include <vector>

/// An instrument plays a note of a frequency for a number of seconds.
using Instrument = std::function<Voice(double frequency, double seconds)>;

/// A chord: its bass note and four close tones for pads and broken chords (MIDI note numbers).
struct Chord
{
    int bass;
    int tones[4];
};

/// One chord of a progression and the steps it lasts.
struct Change
{
    const Chord* chord;
    double steps;
};

/// \brief A chord by name: "C", "Am", "F", "G", "Em", "Dm" or "E".
const Chord& ChordNamed(const std::string& name);

/// \brief A progression such as "C Am F:4 G:4": chord names, each a whole bar unless a length in steps is given.
std::vector<Change> Progression(const std::string& text, double stepsPerBar);

/// A piece being written on a grid of steps of fixed length, into the mix it holds.
class Score
{
public:
    /// \brief An empty score of a given length.
    Score(double stepSeconds, double seconds);

    /// \brief Plays a line such as "E5:4 G5:2 -:2" (pitches or "-" for rests, with lengths in steps) from a step on;
    /// each note sounds for its length times the legato.
    void Play(double startStep, const std::string& line, const Instrument& instrument, float gain, float roomSend,
              int transpose = 0, double legato = 1.0);

    /// \brief Places one ready-made sound at a step.
    void Hit(double step, const Voice& voice, float gain, float roomSend);

    /// \brief Hands over the mix for finishing; the score is done with afterwards.
    Mix Release();

private:
    double stepSeconds;
    Mix mix;
};

#endif
