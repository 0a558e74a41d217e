#ifndef TAVORIN_TOOLS_WINDOWSICON_HPP
#define TAVORIN_TOOLS_WINDOWSICON_HPP

#include "Canvas.hpp"

#include <filesystem>

/// \brief Writes the game's icon as a Windows icon file: the PNG file already written of the picture
/// as its largest entry, and the picture reduced to each smaller size Windows shows; false when a file
/// could not be read or written (each failure is reported).
bool SaveWindowsIcon(const Canvas& picture, const std::filesystem::path& png, const std::filesystem::path& ico);

#endif
