#include "testsupport/ScratchDirectory.hpp"

#include <cstdlib>
#include <stdexcept>

ScratchDirectory::ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent)
{
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a directory like " + pattern);
    path = pattern;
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
