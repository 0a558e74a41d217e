#ifndef TAVORIN_TOOLS_MIX_HPP
#define TAVORIN_TOOLS_MIX_HPP

#include "Synth.hpp"

#include <string>
#include <vector>

/// A piece of sound being put together: voices placed in time, a shared room echo, and the finishing
/// that every file of the game gets before it is written. Sounds are mono, which keeps the music
/// files well within their size.
class Mix
{
public:
    /// \brief A silent mix of a given length.
    explicit Mix(double seconds);

    /// \brief Adds a voice at a time, with a gain and a share of it sent to the room.
    void Add(const Voice& voice, double startSeconds, float gain, float roomSend = 0.f);

    /// \brief Adds the room's echo of everything sent to it: a small hall at a given level.
    void AddRoom(float level);

    /// \brief Rounds off the loudest peaks (tanh), more so the larger the drive, so the whole can play louder.
    void Saturate(float drive);

    /// \brief Removes any offset, scales the loudest peak to a level in dBFS and fades both ends.
    void Finish(float peakDecibels, double fadeInSeconds, double fadeOutSeconds);

    /// \brief Writes 16-bit samples; the format follows the file's extension (.wav, .ogg).
    bool Write(const std::string& path) const;

private:
    Voice samples;
    Voice room;
};

#endif
