#ifndef TAVORIN_TOOLS_SOUNDS_HPP
#define TAVORIN_TOOLS_SOUNDS_HPP

#include <filesystem>

/// \brief Synthesises the two effects (WAV) and the two pieces of music (Ogg Vorbis) into their files
/// below the asset root; false when a file could not be written (each failure is reported).
bool MakeSounds(const std::filesystem::path& root);

#endif
