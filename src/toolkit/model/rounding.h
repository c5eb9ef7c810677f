#pragma once

// Rounding real numbers to whole numbers: to the nearest, an exact half
// going to the even neighbour, everywhere the program rounds to a whole
// number. The number texts' significant digits round half up and live
// with them (instruments/model/GPS_numbers.h).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tk {

// The nearest whole number, an exact half going to the even neighbour
// (44.5 gives 44, 45.5 gives 46).
inline double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

// The same as a 32-bit integer; nullopt when v is not finite or does not fit.
inline std::optional<std::int32_t> roundToInt32(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

} // namespace tk
