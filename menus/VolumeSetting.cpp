#include "menus/VolumeSetting.hpp"

#include "framework/Screen.hpp"

#include <iterator>

namespace
{
// Each volume above one of these shows one more fill level of its bar.
constexpr std::uint8_t BarThresholds[] = {24, 49, 74, 99};
static_assert(std::size(BarThresholds) + 1 == VolumeBarColumns, "one threshold between each two fill levels");
}

bool StepVolume(std::uint8_t& volume, std::int8_t step)
{
    // A negative result, taken as unsigned, is out of range too.
    const int next = volume + step;
    if (static_cast<unsigned>(next) > FullVolume)
        return false;
    volume = static_cast<std::uint8_t>(next);
    return true;
}

std::int8_t VolumeBarColumn(std::uint8_t volume)
{
    std::int8_t column = 0;
    for (std::uint8_t threshold : BarThresholds)
    {
        if (volume <= threshold)
            break;
        ++column;
    }
    return column;
}
