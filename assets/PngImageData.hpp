#ifndef TAVORIN_ASSETS_PNGIMAGEDATA_HPP
#define TAVORIN_ASSETS_PNGIMAGEDATA_HPP

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What a PNG's header says of its pixels: their number, their samples and the order of their rows.
struct PngPixelFormat
{
    std::uint64_t width;
    std::uint64_t height;
    std::uint32_t colourType;
    std::uint32_t bitDepth;
    bool interlaced;
};

/// A PNG's image data, inflated piece by piece as its "IDAT" chunks come, held to the rows that its
/// header makes: each row a filter byte of 0 to 4 and then its samples, in seven passes over ever
/// finer grids for an interlaced picture. The decoder reads what it needs from the inflated data and
/// ignores the rest: a header damaged to fewer rows or columns, with its checksum made right, would
/// show a strip of the picture, and a row of another filter garbled pixels. Nothing is kept but a
/// piece of the inflated bytes at a time.
class PngImageData
{
public:
    /// \brief Expects the rows that the format makes; it must be one that the PNG format allows.
    explicit PngImageData(const PngPixelFormat& pixels);

    ~PngImageData();

    PngImageData(const PngImageData&) = delete;
    PngImageData& operator=(const PngImageData&) = delete;

    /// \brief Inflates the next piece of the compressed data; false once the data is known to be wrong.
    bool Take(std::string_view piece);

    /// \brief What is wrong with the data taken so far as the whole of it, or nothing if it is what the
    /// header makes.
    std::optional<std::string> Fault() const;

private:
    /// \brief Checks the filter byte of every row that starts in the count bytes just inflated.
    void CheckRows(std::size_t count);

    /// \brief Moves on to the next pass that holds rows; past the last, no row is left.
    void StartNextPass();

    PngPixelFormat format;
    std::uint64_t expected = 0;  ///< the bytes that the header's rows take
    std::uint64_t inflated = 0;  ///< the bytes inflated so far
    int pass = -1;               ///< the pass of the rows now read
    std::uint64_t rowsLeft = 0;  ///< the rows of that pass not yet started
    std::uint64_t rowSize = 0;   ///< their bytes, the filter byte included
    std::uint64_t nextRow = 0;   ///< where the next row starts in the inflated bytes
    std::uint64_t row = 0;       ///< the rows started so far, over all passes
    std::optional<std::string> fault;
    bool ended = false;  ///< whether the compressed stream has ended
    z_stream stream{};
    std::array<unsigned char, 64 * 1024> output{};
};

#endif
