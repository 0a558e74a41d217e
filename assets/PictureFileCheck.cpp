#include "assets/PictureFileCheck.hpp"

#include "assets/AssetFileLayout.hpp"
#include "assets/FileBytes.hpp"
#include "assets/PngImageData.hpp"
#include "series/LibraryLines.hpp"

#include <SFML/System/Err.hpp>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <utility>

namespace
{
// The info header lengths by which the picture decoder recognises a BMP whatever the file is called.
constexpr std::array<std::uint32_t, 5> BmpInfoHeaderSizes = {BmpLayout::CoreInfoHeaderSize,
                                                             BmpLayout::PlainInfoHeaderSize, 56, 108, 124};
// Run-length encoded BMPs the decoder refuses itself; every other kind it reads as rows of pixels.
constexpr std::array<std::uint32_t, 2> RunLengthCompressions = {1, 2};
// The pixel sizes whose rows the decoder reads; a row of 0 bits would hold any number of pixels.
constexpr std::array<std::uint64_t, 6> ReadableBmpBits = {1, 4, 8, 16, 24, 32};
// The decoder allocates every declared pixel, four bytes each, before it reads one, and as much
// again for a PNG's unpacked rows; a picture takes the whole window at 640 x 480. 8 Mi pixels
// (32 MiB) keep one damaged file within what it may cost.
constexpr std::uint64_t MaxPicturePixels = 8 * 1024 * 1024;
// A PNG chunk may be megabytes long; its bytes are checked a piece of this size at a time.
constexpr std::size_t PieceSize = 64 * 1024;

std::optional<std::string> FindPixelCountFault(std::uint64_t width, std::uint64_t height)
{
    if (width * height > MaxPicturePixels)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels are more than the " +
               std::to_string(MaxPicturePixels) + " a picture may have";
    return std::nullopt;
}

// Whether the PNG format allows samples of the bit depth in pixels of the colour type. The decoder
// reads any other pair as though it were allowed, into garbage.
bool IsPngPixelFormat(std::uint32_t colourType, std::uint32_t bitDepth)
{
    switch (colourType)
    {
    case 0:  // grey
        return IsOneOf(bitDepth, std::array<std::uint32_t, 5>{1, 2, 4, 8, 16});
    case 3:  // a palette's index
        return IsOneOf(bitDepth, std::array<std::uint32_t, 4>{1, 2, 4, 8});
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
        return IsOneOf(bitDepth, std::array<std::uint32_t, 2>{8, 16});
    default:
        return false;
    }
}

// Where a BMP's pixels may start at the earliest: after its headers, the bit masks that follow a
// plain info header, and the palette of a picture of few bits.
std::uint64_t BmpHeadersEnd(const std::string& header, bool isCore, std::uint64_t bits)
{
    const std::uint32_t infoSize = ReadField(header, BmpLayout::InfoHeaderSize);
    std::uint64_t end = BmpLayout::FileHeaderSize + infoSize;
    if (infoSize == BmpLayout::PlainInfoHeaderSize &&
        ReadField(header, BmpLayout::Compression) == BmpLayout::BitFieldCompression)
        end += BmpLayout::BitMasksSize;
    if (bits <= BmpLayout::MaxPaletteBits)
    {
        const std::uint64_t colours = isCore ? 0 : ReadField(header, BmpLayout::ColoursUsed);
        end += (colours == 0 ? std::uint64_t{1} << bits : colours) *
               (isCore ? BmpLayout::CorePaletteEntrySize : BmpLayout::PaletteEntrySize);
    }
    return end;
}

// Pixel rows of a BMP as the decoder reads them, each padded to four bytes, from the offset that
// the file header gives. The decoder reads the pixels from wherever that offset says, even from
// inside the headers, and leaves what lies past the declared rows unread.
std::optional<std::string> FindBmpFault(const std::string& header, std::uint64_t size)
{
    const bool isCore = ReadField(header, BmpLayout::InfoHeaderSize) == BmpLayout::CoreInfoHeaderSize;
    if (header.size() < (isCore ? BmpLayout::CoreHeaderSize : BmpLayout::HeaderSize))
        return std::string("the file ends inside its header");
    const std::uint64_t width = ReadField(header, isCore ? BmpLayout::CoreWidth : BmpLayout::Width);
    const std::int64_t signedHeight =
        isCore ? static_cast<std::int64_t>(ReadField(header, BmpLayout::CoreHeight))
               : static_cast<std::int64_t>(static_cast<std::int32_t>(ReadField(header, BmpLayout::Height)));
    const std::uint64_t height = static_cast<std::uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
    // The library makes no texture of no pixels, and its line about it names no file.
    if (width == 0 || height == 0)
        return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (!isCore && IsOneOf(ReadField(header, BmpLayout::Compression), RunLengthCompressions))
        return std::nullopt;
    if (std::optional<std::string> fault = FindPixelCountFault(width, height))
        return fault;
    const std::uint64_t bits = ReadField(header, isCore ? BmpLayout::CoreBits : BmpLayout::Bits);
    if (!IsOneOf(bits, ReadableBmpBits))
        return std::to_string(bits) + " bits per pixel: the decoder reads 1, 4, 8, 16, 24 or 32";
    const std::uint64_t offset = ReadField(header, BmpLayout::PixelOffset);
    const std::uint64_t headersEnd = BmpHeadersEnd(header, isCore, bits);
    if (offset < headersEnd)
        return "its pixels are said to start at byte " + std::to_string(offset) + ", before its headers end at byte " +
               std::to_string(headersEnd);
    if (offset > size)
        return "its pixels are said to start at byte " + std::to_string(offset) + ", after the file ends at byte " +
               std::to_string(size);
    const std::uint64_t rowBytes = (bits * width + 31) / 32 * 4;
    const std::uint64_t held = size - offset;
    if (height > held / rowBytes)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels run past the end of the file";
    // A whole row more than the declared ones is no slack at the end: the rows are of another
    // length than the bits per pixel make them, and every pixel would be read wrong.
    if (height < held / rowBytes)
        return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels of " + std::to_string(bits) +
               " bits take " + std::to_string(height * rowBytes) + " bytes, but its pixel data holds " +
               std::to_string(held);
    return std::nullopt;
}

// Hands the count bytes from start to take, a piece at a time; false where the file ends first or
// take refuses a piece.
template <typename Take>
bool ReadPieces(std::ifstream& file, std::uint64_t start, std::uint64_t count, Take take)
{
    while (count > 0)
    {
        const std::string piece =
            ReadAt(file, start, static_cast<std::size_t>(std::min<std::uint64_t>(count, PieceSize)));
        if (piece.empty() || !take(piece))
            return false;
        start += piece.size();
        count -= piece.size();
    }
    return true;
}

// Whether the checksum that follows a PNG chunk's type and data, the count bytes from start, is theirs.
bool ChunkChecksumMatches(std::ifstream& file, std::uint64_t start, std::uint64_t count)
{
    uLong checksum = crc32(0, nullptr, 0);
    const bool read = ReadPieces(file, start, count, [&](const std::string& piece) {
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
        return true;
    });
    const std::string stored = ReadAt(file, start + count, PngLayout::ChunkChecksumSize);
    return read && stored.size() == PngLayout::ChunkChecksumSize &&
           ReadBigEndianField(stored, {0, PngLayout::ChunkChecksumSize}) == checksum;
}

// A damaged chunk type may hold any byte, a line break among them; the game's line stays one line.
std::string Printable(std::string type)
{
    for (char& letter : type)
        if (!std::isalpha(static_cast<unsigned char>(letter)))
            letter = '?';
    return type;
}

// A PNG's size and pixel format, and its chunks, each of which the decoder reads whole into a
// buffer of the length its header declares before it looks at the bytes. The decoder never looks
// at a chunk's checksum, so a damaged chunk would otherwise be read as another or as wrong pixels.
// Then the image data, which must inflate to the rows that the header makes.
std::optional<std::string> FindPngFault(std::ifstream& file)
{
    const std::string header = ReadAt(file, 0, PngLayout::HeaderSize);
    if (header.size() < PngLayout::HeaderSize)
        return std::string("the file ends inside its header");
    const PngPixelFormat format{
        ReadBigEndianField(header, PngLayout::Width), ReadBigEndianField(header, PngLayout::Height),
        ReadBigEndianField(header, PngLayout::ColourType), ReadBigEndianField(header, PngLayout::BitDepth),
        ReadBigEndianField(header, PngLayout::Interlace) == 1};
    if (std::optional<std::string> fault = FindPixelCountFault(format.width, format.height))
        return fault;
    if (!IsPngPixelFormat(format.colourType, format.bitDepth))
        return "bit depth " + std::to_string(format.bitDepth) + " with colour type " +
               std::to_string(format.colourType) + ", which the PNG format does not allow";
    PngImageData imageData(format);
    const std::uint64_t size = FileSize(file);
    for (std::uint64_t position = PngLayout::Signature.size();;)
    {
        const std::string chunk = ReadAt(file, position, PngLayout::ChunkHeaderSize);
        if (chunk.size() < PngLayout::ChunkHeaderSize)
            return std::string("the file ends before its \"IEND\" chunk");
        const std::uint64_t length = ReadBigEndianField(chunk, PngLayout::ChunkLength);
        const std::uint64_t typeStart = position + PngLayout::ChunkType.offset;
        position += PngLayout::ChunkHeaderSize + length + PngLayout::ChunkChecksumSize;
        if (position > size)
            return "a chunk of " + std::to_string(length) + " bytes runs past the end of the file";
        const std::string type = chunk.substr(PngLayout::ChunkType.offset, PngLayout::ChunkType.width);
        // A length damaged within the file is told here, before the walk goes on to read the
        // chunk's data as the next chunk.
        if (!ChunkChecksumMatches(file, typeStart, PngLayout::ChunkType.width + length))
            return "its \"" + Printable(type) + "\" chunk's checksum does not match its bytes";
        // The data's own fault is told as soon as it is found, before the chunks after it are read.
        if (type == "IDAT" && !ReadPieces(file, typeStart + PngLayout::ChunkType.width, length,
                                          [&](const std::string& piece) { return imageData.Take(piece); }))
            return imageData.Fault();
        if (type == "IEND")
            return imageData.Fault();
    }
}
}

std::optional<std::string> FindPictureFileFault(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;  // the decoder says why it cannot read the file
    const std::string header = ReadAt(file, 0, BmpLayout::HeaderSize);
    if (header.size() < BmpLayout::SignatureSize || header.compare(0, 2, "BM") != 0 ||
        !IsOneOf(ReadField(header, BmpLayout::InfoHeaderSize), BmpInfoHeaderSizes))
    {
        // The game ships PNG and BMP; the decoder's other formats allocate whatever they declare.
        if (header.compare(0, PngLayout::Signature.size(), PngLayout::Signature) == 0)
            return FindPngFault(file);
        return std::string("neither a PNG nor a BMP picture");
    }
    return FindBmpFault(header, FileSize(file));
}

bool LoadPicture(sf::Texture& texture, const std::string& path)
{
    std::optional<std::string> fault = FindPictureFileFault(path);
    if (!fault)
    {
        TextureLoad load = LoadTextureFile(texture, path);
        if (!load.reason)
            return load.loaded;
        fault = std::move(load.reason);
    }
    sf::err() << PictureFileLineStart(path) << *fault << std::endl;
    return false;
}
