#include "recorder/editpolaire.h"

namespace editpolaire {

Teditpol::Teditpol()
{
    setObjectName(QStringLiteral("editpol"));
    setCaption(QStringLiteral("Edit a polar"));
    setClientSize(988, 543);
    setFixedSize(988, 543);
    setColor(QColor(166, 202, 240));
}

void Teditpol::init(int mode)
{
    Q_UNUSED(mode);
}

} // namespace editpolaire
