#ifndef TAVORIN_TESTS_TESTSUPPORT_DAMAGEDFILES_HPP
#define TAVORIN_TESTS_TESTSUPPORT_DAMAGEDFILES_HPP

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

/// Damage done to good sound and picture files, as bit rot, an interrupted copy or a careless
/// recorder does it. Files are whole strings of bytes here.
namespace DamagedFiles
{
/// A field of a file header: where it is and how many bytes it takes, little-endian.
struct Field
{
    const char* name;
    std::size_t offset;
    std::size_t width;
};

/// Fields of the 44-byte header that SFML's WAV writer gives every file it writes.
inline constexpr Field WavFormatId{"fmt id", 12, 4};
inline constexpr Field WavFormatLength{"fmt length", 16, 4};
inline constexpr Field WavFormat{"format", 20, 2};
inline constexpr Field WavChannels{"channels", 22, 2};
inline constexpr Field WavSampleRate{"sample rate", 24, 4};
inline constexpr Field WavSampleBits{"bits per sample", 34, 2};
inline constexpr Field WavDataLength{"data length", 40, 4};

/// The length of that header; the samples follow it.
inline constexpr std::size_t WavHeaderSize = 44;

/// The fields of a BMP with the usual 40-byte info header that the picture decoder trusts.
inline constexpr Field BmpWidth{"width", 18, 4};
inline constexpr Field BmpHeight{"height", 22, 4};

/// \brief The whole file as bytes; throws if it cannot be read.
std::string Read(const std::filesystem::path& path);

/// \brief Writes the bytes as the whole file, making its folder; throws if it cannot be written.
void Write(const std::filesystem::path& path, const std::string& bytes);

/// \brief Sets a header field to value, cut to the field's width.
void Set(std::string& bytes, const Field& field, std::uint64_t value);

/// \brief Flips one bit, counted from the first byte's lowest bit.
void FlipBit(std::string& bytes, std::size_t bit);

/// \brief Moves a WAV's "data" chunk before its "fmt " chunk (a header as SFML's writer makes it).
void SwapWavChunks(std::string& wav);

/// \brief Removes a WAV's "fmt " chunk (a header as SFML's writer makes it).
void RemoveWavFormat(std::string& wav);

/// \brief Sets the channel count in an Ogg Vorbis file's identification header, then mends the page's
/// checksum so that the decoder reads on; throws if the file does not start with that header.
void SetVorbisChannels(std::string& ogg, std::uint8_t channels);

/// \brief Sets the sample rate in an Ogg Vorbis file's identification header, then mends the page's checksum.
void SetVorbisSampleRate(std::string& ogg, std::uint32_t rate);
}

#endif
