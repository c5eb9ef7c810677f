#pragma once

// Recorder samples for the tests: speeds and winds from index 1 on, as the
// recorder fills them.

#include "recorder/model/lespolaires_maths.h"

#include <cstddef>
#include <vector>

namespace testenv {

inline lespolaires::Techantillons echantillons(const std::vector<double> &vitesses, const std::vector<Tvent> &vents)
{
    lespolaires::Techantillons e;
    for (std::size_t i = 0; i < vitesses.size(); ++i)
        e.vitesses[i + 1] = vitesses[i];
    for (std::size_t i = 0; i < vents.size(); ++i)
        e.vents[i + 1] = vents[i];
    return e;
}

} // namespace testenv
