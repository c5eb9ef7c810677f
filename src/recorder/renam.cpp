#include "recorder/renam.h"

namespace renam {

Trenampol::Trenampol()
{
    setObjectName(QStringLiteral("renampol"));
    setCaption(QStringLiteral("Rename a polar"));
    setClientSize(406, 112);
    setFixedSize(406, 112);
    setColor(QColor(192, 192, 192));
}

} // namespace renam
