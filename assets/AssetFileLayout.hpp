#ifndef TAVORIN_ASSETS_ASSETFILELAYOUT_HPP
#define TAVORIN_ASSETS_ASSETFILELAYOUT_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the header fields that the media library trusts lie in a WAV, Ogg Vorbis, BMP or PNG file. The
// file check reads them by these names, and the tests write their damage through the same names,
// so a field that moves moves for both.

/// A field of a file header: where it starts and how many bytes it takes, little-endian unless its
/// format says otherwise.
struct HeaderField
{
    std::size_t offset;
    std::size_t width;
};

/// \brief The unsigned little-endian number in the field, counted from start; the bytes reach that far.
inline std::uint32_t ReadField(const std::string& bytes, const HeaderField& field, std::size_t start = 0)
{
    std::uint32_t value = 0;
    for (std::size_t i = field.width; i > 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[start + field.offset + i - 1]);
    return value;
}

/// \brief The unsigned big-endian number in the field, counted from start; the bytes reach that far.
inline std::uint32_t ReadBigEndianField(const std::string& bytes, const HeaderField& field, std::size_t start = 0)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < field.width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[start + field.offset + i]);
    return value;
}

/// A RIFF/WAVE file: a header, then chunks of a four-letter id and a length, each after the previous one.
namespace WavLayout
{
/// "RIFF", the file's length, "WAVE".
inline constexpr std::size_t RiffHeaderSize = 12;
/// A chunk's id and length.
inline constexpr std::size_t ChunkHeaderSize = 8;
/// A chunk's length, in its header: the bytes that follow the header.
inline constexpr HeaderField ChunkLength{4, 4};

// The fields of a "fmt " chunk, from the end of its header.
inline constexpr HeaderField Format{0, 2};
inline constexpr HeaderField Channels{2, 2};
inline constexpr HeaderField SampleRate{4, 4};
/// The bytes of one frame: one sample of each channel.
inline constexpr HeaderField BlockAlign{12, 2};
inline constexpr HeaderField SampleBits{14, 2};
/// The extensible format's bits that hold the sample, then its sub-format of 16 bytes.
inline constexpr HeaderField ValidSampleBits{18, 2};
inline constexpr std::size_t SubformatOffset = 24;
/// The lengths of a plain PCM and an extensible "fmt " chunk.
inline constexpr std::size_t PcmFormatSize = 16;
inline constexpr std::size_t ExtensibleFormatSize = 40;
}

/// An Ogg Vorbis file's first page: a page header, then the Vorbis identification packet alone.
namespace OggLayout
{
/// The page header without its table of segment lengths, which follows it.
inline constexpr std::size_t PageHeaderSize = 27;
/// Where the stream stands at the page's end, in frames: the last page's tells its length.
inline constexpr HeaderField GranulePosition{6, 8};
inline constexpr HeaderField Checksum{22, 4};
inline constexpr HeaderField SegmentCount{26, 1};

// The identification packet, from its start.
inline constexpr std::string_view VorbisIdentification("\x01vorbis", 7);
inline constexpr HeaderField VorbisChannels{11, 1};
inline constexpr HeaderField VorbisRate{12, 4};
}

/// A BMP: a file header, then an info header of one of several lengths, which the length's field names.
namespace BmpLayout
{
/// Where the pixel rows start.
inline constexpr HeaderField PixelOffset{10, 4};
inline constexpr HeaderField InfoHeaderSize{14, 4};
/// The file header, which the info header follows.
inline constexpr std::size_t FileHeaderSize = InfoHeaderSize.offset;
/// The oldest kind's info header length, whose fields below are the Core ones.
inline constexpr std::uint32_t CoreInfoHeaderSize = 12;
/// The usual info header length. Only after one of this length do the bit masks of a picture
/// compressed as bit fields follow the info header; the longer ones hold them.
inline constexpr std::uint32_t PlainInfoHeaderSize = 40;
inline constexpr std::uint32_t BitFieldCompression = 3;
inline constexpr std::size_t BitMasksSize = 12;

/// A negative height means rows from the top down.
inline constexpr HeaderField Width{18, 4};
inline constexpr HeaderField Height{22, 4};
inline constexpr HeaderField Bits{28, 2};
inline constexpr HeaderField Compression{30, 4};
/// The palette's length in colours; 0 for as many as a pixel's bits can tell apart.
inline constexpr HeaderField ColoursUsed{46, 4};

inline constexpr HeaderField CoreWidth{18, 2};
inline constexpr HeaderField CoreHeight{20, 2};
inline constexpr HeaderField CoreBits{24, 2};

/// Pixels of up to this many bits are colours of a palette, which follows the headers, in entries
/// of 3 bytes after the Core header and of 4 after the others.
inline constexpr std::uint64_t MaxPaletteBits = 8;
inline constexpr std::size_t CorePaletteEntrySize = 3;
inline constexpr std::size_t PaletteEntrySize = 4;

/// The bytes up to the info header's length, and up to the last field above of either kind.
inline constexpr std::size_t SignatureSize = InfoHeaderSize.offset + InfoHeaderSize.width;
inline constexpr std::size_t HeaderSize = ColoursUsed.offset + ColoursUsed.width;
inline constexpr std::size_t CoreHeaderSize = CoreBits.offset + CoreBits.width;
}

/// A PNG: a signature, then chunks of a length, a four-letter type, the data and a checksum, the
/// first of them "IHDR" with the picture's size. Its numbers are big-endian.
namespace PngLayout
{
inline constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
/// A chunk's length and type, before its data.
inline constexpr std::size_t ChunkHeaderSize = 8;
inline constexpr std::size_t ChunkChecksumSize = 4;
/// A chunk's length, in its header: the bytes of its data.
inline constexpr HeaderField ChunkLength{0, 4};
inline constexpr HeaderField ChunkType{4, 4};
/// The first chunk's fields, from the file's start.
inline constexpr HeaderField Width{16, 4};
inline constexpr HeaderField Height{20, 4};
/// The bits of each sample, and what the samples of a pixel are: grey, RGB, a palette's index,
/// grey and alpha or RGBA (0, 2, 3, 4 or 6).
inline constexpr HeaderField BitDepth{24, 1};
inline constexpr HeaderField ColourType{25, 1};
/// 1 for rows sent in seven passes over ever finer grids (Adam7), 0 for rows in their order.
inline constexpr HeaderField Interlace{28, 1};
inline constexpr std::size_t HeaderSize = Interlace.offset + Interlace.width;
}

#endif
