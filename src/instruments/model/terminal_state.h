#pragma once

// The raw sentence view's shared variable. No widget here.

namespace terminal {

// Whether the view takes new sentences.
inline bool defilement = false;

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace terminal
