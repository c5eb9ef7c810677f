#pragma once

// The colour table and the colour dialog's choice of rows. No widget here.

#include <array>
#include <cstdint>

namespace choixdescouleurs {

// Entries 1..15 (index 0 unused) as 0x00BBGGRR: 1..10 the curves of 4 to
// 40 knots, 11 graph background, 12 spreadsheet background, 13 recording-
// mode box, 14 spreadsheet fixed cells and frames, 15 curve-selection box.
inline std::array<std::uint32_t, 16> lescouleurs{};
// Which rows the dialog shows at its next activation: 0 all, 1..5 one.
inline std::uint8_t choixcouleur = 0;

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace choixdescouleurs
