#pragma once

// Plain records of the polar model and the axes of its grid.

#include <array>
#include <cstdint>

// The polar grid's axes, the one place they are written: columns 1..10 are
// the true wind speeds 4, 8, ..., 40 knots, rows 1..20 the true wind angles
// 24, 32, ..., 176 degrees.
namespace polargrid {

constexpr int kColumns = 10;
constexpr int kRows = 20;

// The true wind speed of column col, knots.
constexpr std::int32_t windSpeed(int col)
{
    return 4 * col;
}

// The true wind angle of row row, degrees.
constexpr std::int32_t windAngle(int row)
{
    return 24 + 8 * (row - 1);
}

// The column whose wind speed is exactly speed; -1 for none.
constexpr int columnOf(double speed)
{
    for (int c = 1; c <= kColumns; ++c)
        if (speed == windSpeed(c))
            return c;
    return -1;
}

// The row whose wind angle is exactly angle; -1 for none.
constexpr int rowOf(std::int32_t angle)
{
    for (int r = 1; r <= kRows; ++r)
        if (angle == windAngle(r))
            return r;
    return -1;
}

} // namespace polargrid

// A wind: speed in knots and angle in whole degrees; 0 in either means no value.
struct Tvent {
    double vitesse = 0;
    std::int32_t angle = 0;
};

// One cell of the polar table: the boat speed in knots (0 = empty) and a
// label (the column's wind speed while curves are drawn, the row's angle
// after the table is rebuilt from the spreadsheet).
struct Tcasepolaire {
    double vitesse = 0;
    std::int32_t label = 0;
};

// The polar table: columns 1..10 by rows 1..21 of the polar grid (row 21 is
// spare). Index 0 of either is unused.
struct Ttablepolaire {
    std::array<std::array<Tcasepolaire, 22>, 11> cases{};
    Tcasepolaire &operator()(int col, int row)
    {
        return cases[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    }
    const Tcasepolaire &operator()(int col, int row) const
    {
        return cases[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    }
};
