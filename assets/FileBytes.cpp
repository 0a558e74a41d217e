/*
 * Reads and measures an open file, whatever position or end-of-file state it was left in.
 */
#include "assets/FileBytes.hpp"

#include <fstream>

std::string ReadAt(std::ifstream& file, std::uint64_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    // After a short read, the failbit still set would make seekg fail.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

std::uint64_t FileSize(std::ifstream& file)
{
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    // A failed tellg gives -1, which would wrap to a huge length.
    return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}
