/*
 * Turns bytes that arrive in pieces of any size into mono float samples. Read adds them to pending
 * and then alternates between two states: ReadHeader walks the chunks up to the sample data, and
 * ReadFrames takes frames until another header begins. An unfinished header or frame stays in
 * pending and is tried again with the next bytes. The format from a header applies to the frames
 * after it; if it is not readable, they are skipped without giving samples.
 */
#include "testsupport/audio/WaveStream.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr unsigned IntegerFormat = 1;
constexpr unsigned FloatFormat = 3;
constexpr unsigned ExtensibleFormat = 0xFFFE;

// Offsets within the "fmt " chunk's body.
constexpr std::size_t FormatTagAt = 0;
constexpr std::size_t ChannelsAt = 2;
constexpr std::size_t RateAt = 4;
constexpr std::size_t BitsAt = 14;
constexpr std::size_t SubFormatAt = 24;  // the extensible format's own tag opens its format GUID
constexpr std::size_t ExtensibleSize = 40;

constexpr std::size_t TagSize = 4;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t RiffHeaderSize = 12;

// Too few bytes count as no match, so a caller that has to wait for more must check the length
// itself.
bool HasTag(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag)
{
    return bytes.size() >= at + TagSize && std::memcmp(bytes.data() + at, tag, TagSize) == 0;
}

// Little-endian, as WAV stores its numbers: 44 AC 00 00 gives 0xAC44, or 44100. There is no bounds
// check, so four bytes must be there.
std::uint32_t Read32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

unsigned Read16(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8;
}
}

WaveStream::WaveStream(unsigned sampleRate) : expectedRate(sampleRate)
{
}

WaveStream::Piece WaveStream::Read(const unsigned char* bytes, std::size_t count)
{
    pending.insert(pending.end(), bytes, bytes + count);
    Piece piece;
    for (;;)
    {
        if (inSamples)
        {
            ReadFrames(piece);
            // Still in the samples means too few bytes for another frame; otherwise a header is
            // now at the front and the loop goes on to it.
            if (inSamples)
                break;
        }
        else if (!ReadHeader(piece))
            break;
    }
    return piece;
}

bool WaveStream::ReadHeader(Piece& piece)
{
    if (pending.size() < RiffHeaderSize)
        return false;
    if (!HasTag(pending, 0, "RIFF") || !HasTag(pending, 8, "WAVE"))
    {
        piece.problem = "bytes that belong to no stream";
        // Drops everything buffered, so the next bytes are again tried as the start of a header.
        pending.clear();
        return false;
    }
    std::size_t at = RiffHeaderSize;
    for (;;)
    {
        // Nothing has been erased so far, so the next call walks the header again from its first
        // chunk.
        if (pending.size() < at + ChunkHeaderSize)
            return false;
        const std::uint32_t size = Read32(pending, at + TagSize);
        const std::size_t body = at + ChunkHeaderSize;
        // The samples run on to the next header; their size is never filled in.
        if (HasTag(pending, at, "data"))
        {
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(body));
            inSamples = true;
            ++piece.headers;
            return true;
        }
        if (pending.size() < body + size)
            return false;
        if (HasTag(pending, at, "fmt "))
        {
            unsigned format = Read16(pending, body + FormatTagAt);
            if (format == ExtensibleFormat && size >= ExtensibleSize)
                format = Read16(pending, body + SubFormatAt);
            channels = Read16(pending, body + ChannelsAt);
            sampleBytes = Read16(pending, body + BitsAt) / 8;
            floatSamples = format == FloatFormat;
            readable = channels > 0 && Read32(pending, body + RateAt) == expectedRate &&
                       ((floatSamples && sampleBytes == 4) || (format == IntegerFormat && sampleBytes == 2));
            if (!readable)
                piece.problem = "a stream in a format other than " + std::to_string(expectedRate) +
                                " Hz 32-bit float or 16-bit integer samples";
        }
        // RIFF pads chunks to an even length: a 16-byte body at 20 puts the next chunk at 36, a
        // 17-byte one at 38.
        at = body + size + size % 2;
    }
}

void WaveStream::ReadFrames(Piece& piece)
{
    // At least 1, so that a format giving a frame size of 0 still moves the loop below forward.
    const std::size_t frameBytes = std::max<std::size_t>(channels * sampleBytes, 1);
    // A frame is only taken once it cannot be the start of the next header.
    const std::size_t needed = std::max(frameBytes, TagSize);
    std::size_t at = 0;
    // A 16-bit mono frame has 2 bytes, yet 4 must be there: a lone "RI" could be sound or the
    // start of "RIFF".
    while (pending.size() - at >= needed)
    {
        if (HasTag(pending, at, "RIFF"))
        {
            inSamples = false;
            break;
        }
        if (readable)
        {
            float sum = 0.f;
            for (unsigned channel = 0; channel < channels; ++channel)
            {
                const unsigned char* sample = pending.data() + at + channel * sampleBytes;
                if (floatSamples)
                {
                    float value = 0.f;
                    // Copied rather than cast, since a sample in the byte buffer need not be
                    // aligned.
                    std::memcpy(&value, sample, sizeof value);
                    sum += value;
                }
                else
                {
                    std::int16_t value = 0;
                    std::memcpy(&value, sample, sizeof value);
                    // Maps -32768 to -1 and 16384 to 0.5.
                    sum += static_cast<float>(value) / 32768.f;
                }
            }
            // The mean keeps the mix within full scale: channels at 0.5 and 0.25 give 0.375.
            piece.samples.push_back(sum / static_cast<float>(channels));
        }
        at += frameBytes;
    }
    // Erased once after the loop, because each erase at the front moves all the bytes behind it.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
}
