#pragma once

// The colour table and the colour dialog for the main window's backgrounds.

#include "toolkit/form.h"

#include <array>
#include <cstdint>

namespace choixdescouleurs {

// Entries 1..15 (index 0 unused) as 0x00BBGGRR: 1..10 the curves of 4 to
// 40 knots, 11 graph background, 12 spreadsheet background, 13 recording-
// mode box, 14 spreadsheet fixed cells and frames, 15 curve-selection box.
inline std::array<std::uint32_t, 16> lescouleurs{};
// Which rows the dialog shows at its next activation: 0 all, 1..5 one.
inline std::uint8_t choixcouleur = 0;

// 0x00BBGGRR <-> QColor.
QColor toQColor(std::uint32_t bgr);
std::uint32_t fromQColor(const QColor &c);

class Tlescoul : public tk::Form {
    Q_OBJECT

public:
    Tlescoul();
};

inline Tlescoul *lescoul = nullptr;

} // namespace choixdescouleurs
