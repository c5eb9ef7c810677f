/*
 * Turns a polar's cells into the text of one of three export layouts, then into bytes. lignes
 * picks the layout by type and returns its lines; octets encodes them for writing. Nothing here
 * opens or writes a file. The layouts share the same axes: wind speeds in steps of 4 by column,
 * angles in steps of 8 by row.
 */
#include "recorder/exports.h"

#include "instruments/GPS_numbers.h"
#include "toolkit/files.h"

namespace exports {

namespace {

// Rows count from 1: row 1 is 24 degrees, row 2 is 32 and row 5 is 56.
int angle(int row)
{
    return 24 + 8 * (row - 1);
}

const QString &cell(const polarfile::Cells &cells, int col, int row)
{
    return cells[static_cast<std::size_t>(polarfile::index(col, row))];
}

// A cell's text as one field.
QString champ(const QString &text)
{
    // A tab or line break inside a cell would shift the fields after it or split the line, so they
    // are removed: "6", tab, ".5" comes out as "6.5".
    QString out = text;
    out.remove(QLatin1Char('\t'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}

// "0", "4", ..., "40": the wind speeds of the heading lines.
QStringList vitessesvent()
{
    QStringList out{QStringLiteral("0")};
    for (int c = 1; c <= polarfile::kColumns; ++c)
        out << QString::number(4 * c);
    return out;
}

// One line per wind speed, followed by angle and value pairs. For column 2 the line starts with 8,
// then 24 and the cell of row 1, then 32 and that of row 2.
QStringList bluewater(const polarfile::Cells &cells)
{
    QStringList lines;
    for (int c = 1; c <= polarfile::kColumns; ++c) {
        QString line = QString::number(4 * c);
        for (int r = 1; r <= polarfile::kRows; ++r) {
            line += QLatin1Char(' ') + QString::number(angle(r)) + QLatin1Char(' ') +
                    GPS::reelentexte(4, 1, GPS::texteenreel(cell(cells, c, r)));
        }
        line += QStringLiteral("\n\r");
        lines << line;
    }
    return lines;
}

// One line per angle, with a column of zeros for no wind. Every field ends with a tab, the last
// one included.
QStringList maxsea(const polarfile::Cells &cells)
{
    QStringList lines;
    QString heading = ajoutetab(QStringLiteral("TWA"));
    for (const QString &v : vitessesvent())
        heading += ajoutetab(v);
    lines << heading;
    for (int r = 1; r <= polarfile::kRows; ++r) {
        QString line = ajoutetab(QString::number(angle(r))) + ajoutetab(QStringLiteral("0"));
        for (int c = 1; c <= polarfile::kColumns; ++c)
            line += ajoutetab(champ(cell(cells, c, r)));
        lines << line;
    }
    return lines;
}

QStringList qtvlm(const polarfile::Cells &cells)
{
    QStringList lines;
    QString heading = ajoutetab(QStringLiteral("TWA\\TWS"));
    for (const QString &v : vitessesvent())
        heading += ajoutetab(v);
    lines << heading + QStringLiteral("60");
    QString zeros;
    // Twelve tabbed zeros and a final one make 13 fields, matching the heading: its label, the 11
    // speeds from 0 to 40, and 60.
    for (int k = 1; k < 13; ++k)
        zeros += ajoutetab(QStringLiteral("0"));
    lines << zeros + QStringLiteral("0");
    for (int r = 1; r <= polarfile::kRows; ++r) {
        QString line = ajoutetab(QString::number(angle(r))) + ajoutetab(QStringLiteral("0"));
        for (int c = 1; c <= polarfile::kColumns; ++c)
            line += ajoutetab(champ(cell(cells, c, r)));
        lines << line + QStringLiteral("0");
    }
    return lines;
}

} // namespace

QString ajoutetab(const QString &s)
{
    return s + QLatin1Char('\t');
}

// An unknown type gives nullopt, which callers can tell apart from an export with lines.
std::optional<QStringList> lignes(int type, const polarfile::Cells &cells)
{
    switch (type) {
    case 0:
        return bluewater(cells);
    case 1:
        return maxsea(cells);
    case 2:
        return qtvlm(cells);
    default:
        return std::nullopt;
    }
}

QByteArray octets(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += tk::files::encode1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace exports
