#include "assets/PngImageData.hpp"

#include <algorithm>
#include <limits>

namespace
{
// Where each of the seven passes of an interlaced picture starts on the grid of pixels, and how far
// apart its pixels lie, across and down.
struct Pass
{
    std::uint64_t left;
    std::uint64_t top;
    std::uint64_t across;
    std::uint64_t down;
};
constexpr std::array<Pass, 7> InterlacePasses = {{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};
// Pictures without interlacing send their rows in one pass over every pixel.
constexpr Pass WholePicture{0, 0, 1, 1};

// The filter types that the format defines for a row: none, sub, up, average and Paeth.
constexpr unsigned MaxFilterType = 4;

// The samples of a pixel of each colour type: grey, RGB, a palette's index, grey and alpha, RGBA.
std::uint64_t SamplesPerPixel(std::uint32_t colourType)
{
    switch (colourType)
    {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

const Pass& PassOf(const PngPixelFormat& format, int pass)
{
    return format.interlaced ? InterlacePasses[static_cast<std::size_t>(pass)] : WholePicture;
}

int PassCount(const PngPixelFormat& format)
{
    return format.interlaced ? static_cast<int>(InterlacePasses.size()) : 1;
}

// The pixels of a pass along one side; a picture too small for the pass leaves it empty.
std::uint64_t PixelsAlong(std::uint64_t side, std::uint64_t start, std::uint64_t step)
{
    return side > start ? (side - start + step - 1) / step : 0;
}

struct PassRows
{
    std::uint64_t count;
    std::uint64_t size;  ///< a row's bytes, its filter byte included
};

// An empty pass has no rows at all, not even their filter bytes.
PassRows RowsOf(const PngPixelFormat& format, int pass)
{
    const Pass& grid = PassOf(format, pass);
    const std::uint64_t columns = PixelsAlong(format.width, grid.left, grid.across);
    const std::uint64_t rows = PixelsAlong(format.height, grid.top, grid.down);
    if (columns == 0 || rows == 0)
        return {0, 0};
    const std::uint64_t bitsPerPixel = SamplesPerPixel(format.colourType) * format.bitDepth;
    return {rows, 1 + (columns * bitsPerPixel + 7) / 8};
}

std::string Size(const PngPixelFormat& format)
{
    return std::to_string(format.width) + " x " + std::to_string(format.height) + " pixels";
}
}

PngImageData::PngImageData(const PngPixelFormat& pixels) : format(pixels)
{
    for (int each = 0; each < PassCount(format); ++each)
    {
        const PassRows rows = RowsOf(format, each);
        expected += rows.count * rows.size;
    }
    StartNextPass();
    if (inflateInit(&stream) != Z_OK)
        fault =
            "its image data could not be inflated: " + std::string(stream.msg != nullptr ? stream.msg : "no memory");
}

PngImageData::~PngImageData()
{
    inflateEnd(&stream);
}

void PngImageData::StartNextPass()
{
    do
    {
        ++pass;
        if (pass >= PassCount(format))
        {
            rowsLeft = 0;
            return;
        }
        const PassRows rows = RowsOf(format, pass);
        rowsLeft = rows.count;
        rowSize = rows.size;
    } while (rowsLeft == 0);
}

void PngImageData::CheckRows(std::size_t count)
{
    const std::uint64_t start = inflated;
    inflated += count;
    while (rowsLeft > 0 && nextRow < inflated)
    {
        const unsigned filter = output[static_cast<std::size_t>(nextRow - start)];
        if (filter > MaxFilterType)
        {
            fault = "row " + std::to_string(row) + " of its image data has filter type " + std::to_string(filter) +
                    ", where the PNG format has 0 to " + std::to_string(MaxFilterType);
            return;
        }
        nextRow += rowSize;
        ++row;
        if (--rowsLeft == 0)
            StartNextPass();
    }
}

bool PngImageData::Take(std::string_view piece)
{
    // zlib takes at most what its counts can hold at once.
    constexpr std::size_t MaxInput = std::numeric_limits<uInt>::max();
    while (!fault && !ended && !piece.empty())
    {
        const std::size_t taken = std::min(piece.size(), MaxInput);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(taken);
        do
        {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            {
                fault = "its image data does not inflate: " +
                        std::string(stream.msg != nullptr ? stream.msg : "zlib error");
                return false;
            }
            CheckRows(output.size() - stream.avail_out);
            // A damaged header could make a few rows of a stream that inflates to gigabytes: the
            // inflating stops as soon as there is more than the rows take.
            if (!fault && inflated > expected)
                fault = "its image data inflates to more than the " + std::to_string(expected) + " bytes that its " +
                        Size(format) + " take";
            ended = status == Z_STREAM_END;
        } while (!fault && !ended && stream.avail_out == 0);
        // Short of the stream's end, zlib has taken the whole piece once it leaves room in the output.
        piece.remove_prefix(taken - stream.avail_in);
    }
    return !fault;
}

std::optional<std::string> PngImageData::Fault() const
{
    if (fault)
        return fault;
    if (!ended)
        return std::string("its image data ends inside its compressed stream");
    if (inflated != expected)
        return "its image data inflates to " + std::to_string(inflated) + " bytes, where its " + Size(format) +
               " take " + std::to_string(expected);
    return std::nullopt;
}
