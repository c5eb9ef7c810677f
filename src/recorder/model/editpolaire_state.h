#pragma once

// The polar editor's shared variables: the column fill's choice here, the
// import's state beside its tables (editpolaire_tables.h). No widget here.

#include <QString>

#include <cstdint>

namespace editpolaire {

// The grid column chosen for a fill, and the digit the fill writes.
inline std::uint8_t colonnechoisie = 0;
inline QString chiffrecolonne;

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace editpolaire
