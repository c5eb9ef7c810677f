// Rounding to whole numbers, halves to the even neighbour.

#include "toolkit/model/rounding.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

// The int -0 is plain 0, so the sign of a rounded zero goes unchecked.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {{44.5, 44}, {45.5, 46}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2}, {22.5, 22}};
    for (const auto &[in, out] : cases)
        EXPECT_EQ(tk::roundHalfEven(in), out) << in;
    // The range applies to the rounded value: 2147483647.4 still fits, 2147483648 and NaN give no
    // value.
    EXPECT_EQ(tk::roundToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(tk::roundToInt32(2147483648.0).has_value());
    EXPECT_FALSE(tk::roundToInt32(std::nan("")).has_value());
}
