#ifndef TAVORIN_TOOLS_PICTURES_HPP
#define TAVORIN_TOOLS_PICTURES_HPP

#include <filesystem>

/// \brief Paints the game's seventeen pictures into their files below the asset root, and the icon as a
/// Windows icon file too unless its path is empty; false when a typeface is missing or a file could not
/// be written (each failure is reported).
bool MakePictures(const std::filesystem::path& root, const std::filesystem::path& windowsIcon);

#endif
