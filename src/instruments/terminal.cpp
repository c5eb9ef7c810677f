#include "instruments/terminal.h"

namespace terminal {

Tleterminal::Tleterminal()
{
    setObjectName(QStringLiteral("leterminal"));
    setCaption(QStringLiteral("Nmea sentences"));
    setClientSize(697, 393);
    setActivationSource(true);
    onClose = [] { defilement = false; };
}

} // namespace terminal
