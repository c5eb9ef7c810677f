#pragma once

// The colours and captions of the main window's port and recording looks.

#include "toolkit/model/colours.h"

#include <QString>

#include <cstdint>

namespace lespolaires::looks {

using tk::colours::green;
using tk::colours::lime;
using tk::colours::red;
using tk::colours::silver;

// The recording switch's captions; " >" marks "record only higher values".
inline QString captionon(std::uint8_t knew)
{
    return knew == 1 ? QStringLiteral("Recording ON >") : QStringLiteral("Recording ON");
}

inline QString captionoff(std::uint8_t knew)
{
    return knew == 1 ? QStringLiteral("Recording OF >") : QStringLiteral("Recording OF");
}

} // namespace lespolaires::looks
