#include "recorder/choixdescouleurs.h"

namespace choixdescouleurs {

QColor toQColor(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor &c)
{
    if (!c.isValid())
        return 0;
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

Tlescoul::Tlescoul()
{
    setObjectName(QStringLiteral("lescoul"));
    setCaption(QStringLiteral("Colors choises"));
    setClientSize(425, 328);
    setFixedSize(425, 328);
    setColor(QColor(0, 128, 128));
}

} // namespace choixdescouleurs
