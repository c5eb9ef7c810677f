#include "current/affichecourant.h"

namespace affichecourant {

Tafcourant::Tafcourant()
{
    setObjectName(QStringLiteral("afcourant"));
    setCaption(QStringLiteral("The current"));
    setClientSize(196, 261);
    setColor(QColor(255, 251, 240));
    setActivationSource(true);
}

} // namespace affichecourant
