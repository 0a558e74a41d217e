#ifndef TAVORIN_MENUS_VOLUMESETTING_HPP
#define TAVORIN_MENUS_VOLUMESETTING_HPP

#include <cstdint>

/// The step that Left and Right change a volume setting by.
constexpr std::int8_t VolumeStep = 4;

/// The columns of the volume bar's sheet: five fill levels, from the lowest volumes to full volume.
constexpr std::int8_t VolumeBarColumns = 5;

/// \brief Steps a volume when the result stays within 0 to FullVolume; tells whether the volume changed.
bool StepVolume(std::uint8_t& volume, std::int8_t step);

/// \brief The fill level that the volume bar shows a volume at: 0 for 0 to 24, one more above each of 24, 49, 74
/// and 99.
std::int8_t VolumeBarColumn(std::uint8_t volume);

#endif
