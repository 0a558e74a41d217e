#ifndef TAVORIN_FRAMEWORK_TRUNCATE_HPP
#define TAVORIN_FRAMEWORK_TRUNCATE_HPP

#include <cmath>
#include <limits>

/// \brief Cuts a float toward zero to a whole number of type Integer.
///
/// Values beyond the type's range give its nearest limit and NaN gives 0, so every float has a
/// defined result (a ball far out of the window keeps its coordinates growing).
template <typename Integer>
Integer TruncateTo(float value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(static_cast<double>(value));
    if (whole <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(whole);
}

#endif
