/*
 * Turns short text lines into timed sounds. Words splits a line into names and lengths;
 * Progression looks the names up as chords, while Play turns them into pitches, has the instrument
 * render each note and passes it to Hit. Hit converts steps to seconds and adds the sound to the
 * mix, which Release finally moves out.
 */
#include "Score.hpp"

#include <map>
#include <sstream>
#include <utility>

namespace
{
// Lies outside the range of MIDI notes, so it can't be mistaken for a pitch.
constexpr int Rest = -1;

// "C5", "F#4", "Bb3" to MIDI note numbers; "-" is a rest.
int Pitch(const std::string& name)
{
    if (name == "-")
        return Rest;
    static const std::map<char, int> offsets = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int pitch = offsets.at(name[0]);
    std::size_t next = 1;
    if (name[next] == '#' || name[next] == 'b')
        pitch += name[next++] == '#' ? 1 : -1;
    // Octave -1 starts at MIDI note 0, hence the added 1: "C5" gives 0 + 12 * 6 = 72, and "Bb3"
    // gives 11 - 1 + 12 * 4 = 58.
    return pitch + 12 * (std::stoi(name.substr(next)) + 1);
}

// Words of the form "NAME" or "NAME:LENGTH", the length defaulting to a given one.
std::vector<std::pair<std::string, double>> Words(const std::string& text, double defaultLength)
{
    std::vector<std::pair<std::string, double>> words;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word)
    {
        const std::size_t colon = word.find(':');
        words.emplace_back(word.substr(0, colon),
                           colon == std::string::npos ? defaultLength : std::stod(word.substr(colon + 1)));
    }
    return words;
}
}

const Chord& ChordNamed(const std::string& name)
{
    // Being static, the table outlives every caller, which lets a Change keep a bare pointer to
    // its chord. An unknown name throws from at.
    static const std::map<std::string, Chord> chords = {
        {"C", {48, {60, 64, 67, 72}}}, {"Am", {45, {57, 60, 64, 69}}}, {"F", {41, {57, 60, 65, 69}}},
        {"G", {43, {55, 59, 62, 67}}}, {"Em", {40, {55, 59, 64, 67}}}, {"Dm", {38, {57, 62, 65, 69}}},
        {"E", {40, {56, 59, 64, 68}}},
    };
    return chords.at(name);
}

std::vector<Change> Progression(const std::string& text, double stepsPerBar)
{
    std::vector<Change> changes;
    for (const auto& [name, steps] : Words(text, stepsPerBar))
        changes.push_back({&ChordNamed(name), steps});
    return changes;
}

Score::Score(double step, double seconds) : stepSeconds(step), mix(seconds)
{
}

void Score::Play(double startStep, const std::string& line, const Instrument& instrument, float gain, float roomSend,
                 int transpose, double legato)
{
    double step = startStep;
    for (const auto& [name, steps] : Words(line, 1.0))
    {
        const int pitch = Pitch(name);
        if (pitch != Rest)
            Hit(step, instrument(NoteFrequency(pitch + transpose), steps * legato * stepSeconds), gain, roomSend);
        // Rests advance the step too, and by the full length whatever the legato: with "E5:4 G5:2"
        // from step 0 and a legato of 0.5, E5 sounds for 2 steps but G5 still starts at step 4.
        step += steps;
    }
}

void Score::Hit(double step, const Voice& voice, float gain, float roomSend)
{
    mix.Add(voice, step * stepSeconds, gain, roomSend);
}

Mix Score::Release()
{
    return std::move(mix);
}
