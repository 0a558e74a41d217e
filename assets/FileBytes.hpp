#ifndef TAVORIN_ASSETS_FILEBYTES_HPP
#define TAVORIN_ASSETS_FILEBYTES_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// What the sound check and the picture check read a file's header with.

/// \brief The bytes at offset: fewer than count where the file ends first.
std::string ReadAt(std::ifstream& file, std::uint64_t offset, std::size_t count);

/// \brief The file's length in bytes; 0 where it cannot be told.
std::uint64_t FileSize(std::ifstream& file);

template <typename Value, std::size_t Count>
bool IsOneOf(Value value, const std::array<Value, Count>& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

#endif
