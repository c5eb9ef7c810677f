#pragma once

// The boat-name dialog's shared variable. No widget here.

#include <QString>

namespace nom {

inline QString fichiernom; // path of the boat-name file

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace nom
