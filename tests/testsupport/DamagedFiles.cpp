#include "testsupport/DamagedFiles.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{
// An Ogg page: a 27-byte header with the checksum at byte 22 and the number of segments at byte
// 26, then one length byte per segment, then the segments.
constexpr std::size_t OggHeaderSize = 27;
constexpr std::size_t OggChecksumOffset = 22;
constexpr std::size_t OggSegmentCountOffset = 26;
constexpr std::uint32_t OggPolynomial = 0x04C11DB7;
// Vorbis' identification packet: type 1, "vorbis", a version of 4 bytes, then the channels and the rate.
const std::string VorbisIdentification("\x01vorbis", 7);
constexpr std::size_t VorbisChannelsOffset = 11;
constexpr std::size_t VorbisRateOffset = 12;

// The canonical WAV header's two chunks: "fmt " with 16 bytes of fields, then "data".
constexpr std::size_t WavFormatStart = 12;
constexpr std::size_t WavFormatChunkSize = 24;

// Ogg's checksum: CRC-32 with its polynomial, not reflected, starting from 0.
std::uint32_t OggChecksum(const std::string& page)
{
    std::uint32_t crc = 0;
    for (const char byte : page)
    {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ OggPolynomial : crc << 1;
    }
    return crc;
}

// Sets a field of the identification packet on the file's first page and mends that page's checksum.
void SetVorbisField(std::string& ogg, DamagedFiles::Field field, std::uint64_t value)
{
    if (ogg.size() < OggHeaderSize || ogg.compare(0, 4, "OggS") != 0)
        throw std::invalid_argument("not an Ogg file");
    const std::size_t segments = static_cast<unsigned char>(ogg[OggSegmentCountOffset]);
    const std::size_t packet = OggHeaderSize + segments;
    std::size_t pageSize = packet;
    for (std::size_t segment = 0; segment < segments; ++segment)
        pageSize += static_cast<unsigned char>(ogg[OggHeaderSize + segment]);
    if (ogg.size() < pageSize || ogg.compare(packet, VorbisIdentification.size(), VorbisIdentification) != 0)
        throw std::invalid_argument("no Vorbis identification header on the first page");
    field.offset += packet;
    DamagedFiles::Set(ogg, field, value);
    DamagedFiles::Set(ogg, {"checksum", OggChecksumOffset, 4}, 0);
    DamagedFiles::Set(ogg, {"checksum", OggChecksumOffset, 4}, OggChecksum(ogg.substr(0, pageSize)));
}
}

namespace DamagedFiles
{
std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void Set(std::string& bytes, const Field& field, std::uint64_t value)
{
    for (std::size_t i = 0; i < field.width; ++i)
        bytes.at(field.offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void FlipBit(std::string& bytes, std::size_t bit)
{
    bytes.at(bit / 8) = static_cast<char>(bytes.at(bit / 8) ^ (1 << (bit % 8)));
}

void SwapWavChunks(std::string& wav)
{
    const std::string format = wav.substr(WavFormatStart, WavFormatChunkSize);
    wav.erase(WavFormatStart, WavFormatChunkSize);
    wav += format;
}

void RemoveWavFormat(std::string& wav)
{
    wav.erase(WavFormatStart, WavFormatChunkSize);
}

void SetVorbisChannels(std::string& ogg, std::uint8_t channels)
{
    SetVorbisField(ogg, {"channels", VorbisChannelsOffset, 1}, channels);
}

void SetVorbisSampleRate(std::string& ogg, std::uint32_t rate)
{
    SetVorbisField(ogg, {"sample rate", VorbisRateOffset, 4}, rate);
}
}
