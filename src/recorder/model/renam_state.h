#pragma once

// The rename prompt's shared variable. No widget here.

#include <cstdint>

namespace renam {

// 1 when the prompt was last closed with "OK".
inline std::uint8_t renomok = 0;

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace renam
