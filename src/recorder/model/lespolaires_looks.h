#pragma once

// The colours and captions of the main window's port and recording looks.

#include <QColor>
#include <QString>

#include <cstdint>

namespace lespolaires::looks {

inline const QColor red(255, 0, 0);
inline const QColor green(0, 128, 0);
inline const QColor lime(0, 255, 0);
inline const QColor silver(192, 192, 192);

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
