/*
 * Wraps a menu cursor round its range, adding in int so that 127 + 1 cannot overflow.
 */
#include "menus/CursorStep.hpp"

std::int8_t StepCursor(std::int8_t cursor, std::int8_t step, std::int8_t first, std::int8_t last)
{
    const int next = cursor + step;
    if (next < first)
        return last;
    if (next > last)
        return first;
    return static_cast<std::int8_t>(next);
}
