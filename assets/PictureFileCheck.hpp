#ifndef TAVORIN_ASSETS_PICTUREFILECHECK_HPP
#define TAVORIN_ASSETS_PICTUREFILECHECK_HPP

#include <optional>
#include <string>

namespace sf
{
class Texture;
}

// The picture decoder trusts what a file's header declares: it allocates every declared pixel before
// it reads one and decodes a BMP's declared rows from beyond the end of the file. A damaged picture
// would freeze the game while gigabytes are zero-filled, or show garbage. So before a picture is
// handed to the decoder its header is read here, and one that the decoder could not show faithfully
// is refused: the picture stays empty, and one line names the file and says why.

/// \brief Why the picture decoder could not faithfully decode the picture file, or nothing if it can.
std::optional<std::string> FindPictureFileFault(const std::string& path);

/// \brief Loads the picture file into the texture if it may be loaded; if it is not loaded, one line on the error
/// stream names it and its fault.
bool LoadPicture(sf::Texture& texture, const std::string& path);

#endif
