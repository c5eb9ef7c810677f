/*
 * Turns a table of polar cells into the lines of an export and then into the bytes of its file.
 * lignes hands the cells to one of three builders, and octets takes the lines that come back. The
 * two TAB formats share entete and rangee and differ in how the fields are joined, while bluewater
 * writes its lines by itself. The closing CR LF of a line is added by octets alone.
 */
#include "recorder/model/exports.h"

#include "instruments/model/GPS_numbers.h"
#include "toolkit/model/files.h"

namespace exports {

namespace {

const QString &cell(const polarfile::Cells &cells, int col, int row)
{
    // The reference points into the caller's cells, so it must not outlive them.
    return cells[static_cast<std::size_t>(polarfile::index(col, row))];
}

// A cell's text as one field.
QString champ(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char('\t'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}

// The heading's fields: first, then the wind speeds "0", "4", ..., "40".
QStringList entete(const QString &first)
{
    QStringList out{first, QStringLiteral("0")};
    for (int c = 1; c <= polarfile::kColumns; ++c)
        out << QString::number(polargrid::windSpeed(c));
    return out;
}

// One angle's fields: the angle, "0" under the wind speed 0, the ten cells.
QStringList rangee(const polarfile::Cells &cells, int row)
{
    QStringList out{QString::number(polargrid::windAngle(row)), QStringLiteral("0")};
    for (int c = 1; c <= polarfile::kColumns; ++c)
        out << champ(cell(cells, c, row));
    return out;
}

// Every field followed by a TAB.
QString chaquetab(const QStringList &fields)
{
    QString line;
    for (const QString &f : fields)
        line += ajoutetab(f);
    return line;
}

// TABs between the fields.
QString entretabs(const QStringList &fields)
{
    return fields.join(QLatin1Char('\t'));
}

QStringList bluewater(const polarfile::Cells &cells)
{
    QStringList lines;
    for (int c = 1; c <= polarfile::kColumns; ++c) {
        QString line = QString::number(polargrid::windSpeed(c));
        for (int r = 1; r <= polarfile::kRows; ++r) {
            // The cell goes from text to number and back here, whereas maxsea and qtvlm pass the
            // cell's text on through champ.
            line += QLatin1Char(' ') + QString::number(polargrid::windAngle(r)) + QLatin1Char(' ') +
                    GPS::reelentexte(4, 1, GPS::texteenreel(cell(cells, c, r)));
        }
        line += QStringLiteral("\n\r");
        lines << line;
    }
    return lines;
}

QStringList maxsea(const polarfile::Cells &cells)
{
    QStringList lines{chaquetab(entete(QStringLiteral("TWA")))};
    for (int r = 1; r <= polarfile::kRows; ++r)
        lines << chaquetab(rangee(cells, r));
    return lines;
}

QStringList qtvlm(const polarfile::Cells &cells)
{
    QStringList lines{entretabs(entete(QStringLiteral("TWA\\TWS")) << QStringLiteral("60"))};
    QStringList zeros;
    // Thirteen zeros match the heading: one for the angle, one for the wind speed 0, ten for the
    // columns and one for 60. The angle rows reach the same count with the "0" added after rangee.
    for (int k = 0; k < 13; ++k)
        zeros << QStringLiteral("0");
    lines << entretabs(zeros);
    for (int r = 1; r <= polarfile::kRows; ++r)
        lines << entretabs(rangee(cells, r) << QStringLiteral("0"));
    return lines;
}

} // namespace

QString ajoutetab(const QString &s)
{
    return s + QLatin1Char('\t');
}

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
        // nullopt keeps an unknown type apart from an export without lines.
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
