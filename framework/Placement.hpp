#ifndef TAVORIN_FRAMEWORK_PLACEMENT_HPP
#define TAVORIN_FRAMEWORK_PLACEMENT_HPP

#include "assets/AssetPaths.hpp"

#include <cstdint>

/// Where a screen puts one of its pictures: the picture's slot of the image table, the columns its
/// sheet is cut into and the window pixel of its top-left corner. The screens place their sprites by
/// these, the asset maker paints around them and the bench's floor draws from them.
struct Placement
{
    ImageSlot slot;
    std::int8_t columns;  ///< 1 for a picture shown whole
    float left;
    float top;
};

#endif
