#include "testsupport/audio/WaveStream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The stream that OpenAL Soft's file output writes into the capture's pipe, made here byte by byte: a
// header whose sizes are never filled in, then frames, and a new header at each opening of the device.

namespace
{
using Bytes = std::vector<unsigned char>;

constexpr unsigned Rate = 44100;

void Put16(Bytes& bytes, unsigned value)
{
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(Bytes& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

void PutTag(Bytes& bytes, const char* tag)
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

// A header as the audio library writes it: the extensible format, whose own format tag opens the GUID at
// the end of its "fmt " chunk (1 integer, 3 float), and unknown lengths.
Bytes Header(unsigned channels, unsigned rate, unsigned bits, bool isFloat)
{
    const unsigned frameBytes = channels * bits / 8;
    Bytes bytes;
    PutTag(bytes, "RIFF");
    Put32(bytes, 0xFFFFFFFF);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 40);
    Put16(bytes, 0xFFFE);
    Put16(bytes, channels);
    Put32(bytes, rate);
    Put32(bytes, rate * frameBytes);
    Put16(bytes, frameBytes);
    Put16(bytes, bits);
    Put16(bytes, 22);
    Put16(bytes, bits);
    Put32(bytes, channels == 1 ? 0x4 : 0x3);
    Put32(bytes, isFloat ? 3 : 1);
    const unsigned char guidRest[] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    bytes.insert(bytes.end(), std::begin(guidRest), std::end(guidRest));
    PutTag(bytes, "data");
    Put32(bytes, 0xFFFFFFFF);
    return bytes;
}

void PutFloat(Bytes& bytes, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(bytes, bits);
}

void PutInt16(Bytes& bytes, int value)
{
    Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

// Everything a stream gives when it is read in pieces of pieceSize bytes.
WaveStream::Piece ReadInPieces(const Bytes& stream, std::size_t pieceSize)
{
    WaveStream reader(Rate);
    WaveStream::Piece all;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize)
    {
        const WaveStream::Piece piece = reader.Read(stream.data() + at, std::min(pieceSize, stream.size() - at));
        all.samples.insert(all.samples.end(), piece.samples.begin(), piece.samples.end());
        all.headers += piece.headers;
        if (!piece.problem.empty())
            all.problem = piece.problem;
    }
    return all;
}
}

TEST(WaveStream, ReadsEveryOpeningMixedDownToOneSampleAFrameWhereverTheReadsCutIt)
{
    // A mono opening in 16-bit integers, then a stereo one in floats: each frame gives the mean of its
    // channels, on a full scale of 1.
    Bytes stream = Header(1, Rate, 16, false);
    for (const int sample : {16384, -8192, 32767, -32768})
        PutInt16(stream, sample);
    const Bytes second = Header(2, Rate, 32, true);
    stream.insert(stream.end(), second.begin(), second.end());
    for (const float sample : {0.5f, -0.25f, 1.f, 1.f, -0.75f, 0.25f})
        PutFloat(stream, sample);
    const std::vector<float> expected = {0.5f, -0.25f, 32767.f / 32768.f, -1.f, 0.125f, 1.f, -0.25f};

    // Reads of one byte cut every header, frame and tag at every place.
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, std::size_t{5}, stream.size()})
    {
        SCOPED_TRACE("pieces of " + std::to_string(pieceSize) + " bytes");
        const WaveStream::Piece read = ReadInPieces(stream, pieceSize);
        EXPECT_EQ(read.samples, expected);
        EXPECT_EQ(read.headers, 2U);
        EXPECT_EQ(read.problem, "");
    }
}

TEST(WaveStream, SaysWhatItCannotReadAndReadsOnFromTheNextOpening)
{
    struct Case
    {
        const char* what;
        Bytes unreadable;
    };
    Bytes otherRate = Header(2, Rate / 2, 32, true);
    for (int sample = 0; sample < 8; ++sample)
        PutFloat(otherRate, 0.5f);
    Bytes eightBit = Header(1, Rate, 8, false);
    eightBit.insert(eightBit.end(), 8, 0x80);
    const Case cases[] = {{"another rate", otherRate}, {"8-bit samples", eightBit}};
    for (const Case& unreadable : cases)
    {
        SCOPED_TRACE(unreadable.what);
        Bytes stream = unreadable.unreadable;
        const Bytes good = Header(2, Rate, 32, true);
        stream.insert(stream.end(), good.begin(), good.end());
        for (const float sample : {0.25f, 0.75f, 0.5f, 0.5f})
            PutFloat(stream, sample);
        const WaveStream::Piece read = ReadInPieces(stream, stream.size());
        EXPECT_EQ(read.samples, std::vector<float>({0.5f, 0.5f}));
        EXPECT_EQ(read.headers, 2U);
        EXPECT_NE(read.problem.find("a stream in a format other than"), std::string::npos) << read.problem;
    }

    // Bytes that no header starts are dropped with a word; a later opening is read as usual.
    WaveStream reader(Rate);
    const Bytes garbage(64, 0x55);
    EXPECT_EQ(reader.Read(garbage.data(), garbage.size()).problem, "bytes that belong to no stream");
    Bytes good = Header(2, Rate, 32, true);
    PutFloat(good, 0.25f);
    PutFloat(good, 0.75f);
    const WaveStream::Piece read = reader.Read(good.data(), good.size());
    EXPECT_EQ(read.samples, std::vector<float>({0.5f}));
    EXPECT_EQ(read.problem, "");
}
