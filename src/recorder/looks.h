#pragma once

// The colours of the main window's port and recording looks, and the rule
// that tells a port without a usable name.

#include "comport/comport.h"

#include <QColor>
#include <QString>

namespace lespolaires::looks {

inline const QColor red(255, 0, 0);
inline const QColor green(0, 128, 0);
inline const QColor lime(0, 255, 0);
inline const QColor silver(192, 192, 192);

// "COM", "None" and the empty text name no port: it is never opened.
inline bool portSansNom(const QString &name)
{
    return !comport::ComPort::isNamed(name);
}

} // namespace lespolaires::looks
