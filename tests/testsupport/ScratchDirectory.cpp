#include "testsupport/ScratchDirectory.hpp"

#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace
{
// The characters of a name's end, as mkdtemp draws them; a case-blind file system sees fewer, and
// only tries again more often.
constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int NameEndLength = 6;
// Plenty for a parent in which a few names are taken; a parent that refuses every one fails at once.
constexpr int Attempts = 100;
}

ScratchDirectory::ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent)
{
    thread_local std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> character(0, NameCharacters.size() - 1);
    for (int attempt = 0; attempt < Attempts; ++attempt)
    {
        std::string name = prefix;
        for (int i = 0; i < NameEndLength; ++i)
            name += NameCharacters[character(draw)];
        std::error_code error;
        // A name that another directory has already gives false without an error.
        if (std::filesystem::create_directory(parent / name, error))
        {
            path = parent / name;
            // Only the owner may look in, as with mkdtemp.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
            return;
        }
        if (error)
            break;
    }
    throw std::runtime_error("cannot make a directory like " + (parent / (prefix + "XXXXXX")).string());
}

ScratchDirectory::~ScratchDirectory()
{
    if (kept)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

const std::filesystem::path& ScratchDirectory::Path() const
{
    return path;
}

void ScratchDirectory::Keep()
{
    kept = true;
}
