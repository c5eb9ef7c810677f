#pragma once

// Plain records of the polar model.

#include <array>
#include <cstdint>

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

// The polar table: columns 1..10 (true wind 4, 8, ..., 40 knots) by rows
// 1..21 (rows 1..20 true wind angle 24 + 8 * (row - 1) degrees; row 21 is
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
