#ifndef TAVORIN_TESTS_TESTSUPPORT_AUDIO_WAVESTREAM_HPP
#define TAVORIN_TESTS_TESTSUPPORT_AUDIO_WAVESTREAM_HPP

#include <cstddef>
#include <string>
#include <vector>

/// Reads the endless WAV stream that OpenAL Soft's file output writes: a header whose sizes are
/// never filled in, then samples for as long as the device is open; the next opening of the device
/// starts again with a header. Samples are 32-bit float or 16-bit integer, any number of channels.
class WaveStream
{
public:
    /// What a piece of the stream held.
    struct Piece
    {
        std::vector<float> samples;  ///< its whole frames, each mixed down to one sample
        std::size_t headers = 0;     ///< how many stream headers (device openings) it held
        std::string problem;         ///< what could not be read, empty if all could
    };

    /// \brief A reader for a stream that should run at sampleRate frames per second.
    explicit WaveStream(unsigned sampleRate);

    /// \brief Takes the next bytes of the stream; a frame or header cut at the end waits for the next bytes.
    Piece Read(const unsigned char* bytes, std::size_t count);

private:
    /// \brief Reads a whole header at the front of pending; false while it is incomplete.
    bool ReadHeader(Piece& piece);

    /// \brief Reads the whole frames at the front of pending, up to the next header.
    void ReadFrames(Piece& piece);

    unsigned expectedRate;
    std::vector<unsigned char> pending;
    bool inSamples = false;
    bool readable = false;
    unsigned channels = 0;
    unsigned sampleBytes = 0;
    bool floatSamples = false;
};

#endif
