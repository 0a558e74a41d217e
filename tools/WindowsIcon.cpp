#include "WindowsIcon.hpp"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// What Windows shows of a program: small icons in lists and title bars (16, and 24 at 150 %), the
// desktop's (32 and 48) and the large views (64, and the PNG entry above them). Each is drawn from
// the big picture, as the board's grain and bats are too fine to paint again at 16 pixels.
constexpr unsigned SmallSizes[] = {16, 24, 32, 48, 64};

using Bytes = std::vector<char>;

void Put16(Bytes& to, unsigned value)
{
    to.push_back(static_cast<char>(value & 0xffu));
    to.push_back(static_cast<char>((value >> 8) & 0xffu));
}

void Put32(Bytes& to, std::size_t value)
{
    for (unsigned shift = 0; shift < 32; shift += 8)
        to.push_back(static_cast<char>((value >> shift) & 0xffu));
}

// An uncompressed entry, as every Windows reads: a bitmap header of twice the height, for the colour
// rows and the transparency mask below them, both bottom row first. The mask, one bit a pixel and
// each row padded to four bytes, is for the programs that ignore the alpha channel.
Bytes BitmapEntry(const Canvas& picture)
{
    const unsigned width = picture.GetWidth();
    const unsigned height = picture.GetHeight();
    const unsigned maskRow = (width + 31) / 32 * 4;
    Bytes entry;
    Put32(entry, 40);  // the header's own size
    Put32(entry, width);
    Put32(entry, 2 * height);
    Put16(entry, 1);   // planes
    Put16(entry, 32);  // bits a pixel
    Put32(entry, 0);   // not compressed
    Put32(entry, (4 * width + maskRow) * height);
    for (int unused = 0; unused < 4; ++unused)  // resolution and palette: none
        Put32(entry, 0);
    for (unsigned row = height; row-- > 0;)
        for (unsigned x = 0; x < width; ++x)
        {
            const sf::Color pixel = picture.GetPixel(x, row);
            for (const std::uint8_t channel : {pixel.b, pixel.g, pixel.r, pixel.a})
                entry.push_back(static_cast<char>(channel));
        }
    for (unsigned row = height; row-- > 0;)
    {
        Bytes mask(maskRow, 0);
        for (unsigned x = 0; x < width; ++x)
            if (picture.GetPixel(x, row).a == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        entry.insert(entry.end(), mask.begin(), mask.end());
    }
    return entry;
}
}

bool SaveWindowsIcon(const Canvas& picture, const std::filesystem::path& png, const std::filesystem::path& ico)
{
    std::ifstream pngFile(png, std::ios::binary);
    const Bytes compressed{std::istreambuf_iterator<char>(pngFile), std::istreambuf_iterator<char>()};
    if (!pngFile || compressed.empty())
    {
        std::cerr << "Could not read " << png.string() << '\n';
        return false;
    }
    std::vector<std::pair<unsigned, Bytes>> entries;
    for (const unsigned size : SmallSizes)
        entries.emplace_back(size, BitmapEntry(picture.Reduced(size, size)));
    entries.emplace_back(picture.GetWidth(), compressed);

    Bytes file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // an icon, not a cursor
    Put16(file, static_cast<unsigned>(entries.size()));
    std::size_t offset = 6 + 16 * entries.size();
    for (const auto& [size, bytes] : entries)
    {
        // A side of 256 is written as 0, the one value a byte has no room for.
        file.push_back(static_cast<char>(size & 0xffu));
        file.push_back(static_cast<char>(size & 0xffu));
        file.push_back(0);  // no palette
        file.push_back(0);  // reserved
        Put16(file, 1);     // planes
        Put16(file, 32);    // bits a pixel
        Put32(file, bytes.size());
        Put32(file, offset);
        offset += bytes.size();
    }
    for (const auto& entry : entries)
        file.insert(file.end(), entry.second.begin(), entry.second.end());

    std::ofstream out(ico, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out.flush())
    {
        std::cerr << "Could not write " << ico.string() << '\n';
        return false;
    }
    return true;
}
