/*
 * Keeps the rate texts in one list and turns a text into a number by searching that list, so a
 * rate added there is known to the lookup too, as long as "Custom" stays first.
 */
#include "comport/model/baudrates.h"

namespace comport {

const QStringList &baudRateTexts()
{
    static const QStringList texts = {
        QStringLiteral("Custom"), QStringLiteral("110"),    QStringLiteral("300"),    QStringLiteral("600"),
        QStringLiteral("1200"),   QStringLiteral("2400"),   QStringLiteral("4800"),   QStringLiteral("9600"),
        QStringLiteral("14400"),  QStringLiteral("19200"),  QStringLiteral("38400"),  QStringLiteral("56000"),
        QStringLiteral("57600"),  QStringLiteral("115200"), QStringLiteral("128000"), QStringLiteral("256000"),
    };
    return texts;
}

int baudRateOf(const QString &text)
{
    const QStringList &texts = baudRateTexts();
    if (text.compare(texts.first(), Qt::CaseInsensitive) == 0)
        return 4800;
    // Starts at 1 because entry 0, "Custom", is handled above and holds no number.
    for (qsizetype i = 1; i < texts.size(); ++i) {
        if (text.compare(texts.at(i), Qt::CaseInsensitive) == 0)
            return texts.at(i).toInt();
    }
    return 9600;
}

} // namespace comport
