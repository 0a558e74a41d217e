#ifndef TAVORIN_TESTS_UNIT_BOX_HPP
#define TAVORIN_TESTS_UNIT_BOX_HPP

#include "framework/SheetSprite.hpp"

/// \brief A box of the given size without a picture: a one-pixel element placed and scaled up.
inline SheetSprite MakeBox(float x, float y, float width, float height)
{
    SheetSprite box;
    box.PlaceAndScale(x, y, width, height);
    return box;
}

#endif
