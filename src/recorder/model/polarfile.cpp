/*
 * Converts the polar grid between cells in memory and text lines, and words its headings from the
 * polargrid axes.
 */
#include "recorder/model/polarfile.h"

namespace polarfile {

QStringList toLines(const Cells &cells)
{
    QStringList lines;
    lines.reserve(kCells);
    for (const QString &cell : cells) {
        QString text = cell;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        lines << text;
    }
    return lines;
}

Cells fromLines(const QStringList &lines)
{
    Cells cells;
    // A file of 150 lines fills cells 0 to 149; cells 150 to 199 stay empty.
    const int n = std::min<int>(kCells, static_cast<int>(lines.size()));
    for (int i = 0; i < n; ++i)
        cells[static_cast<std::size_t>(i)] = lines.at(i);
    return cells;
}

// Column 3 gives 4 * 3, so "12nds".
QString columnHeading(int col)
{
    return QString::number(polargrid::windSpeed(col)) + QStringLiteral("nds");
}

QString rowHeading(int row)
{
    return QString::number(polargrid::windAngle(row)) + QChar(0x00B0);
}

} // namespace polarfile
