// Any bytes as a polar file: read into the main window, drawn, saved with
// the export of each type, and the saved file read again. The saved file
// is 200 lines that read back to the same cells, every export has its
// type's shape, and the MaxSea and qtVlm exports imported in the polar
// editor and transformed with the settings' first-start tolerances give
// back every cell that holds a positive number, as its text (cut to the
// transform's 10 characters).

#include "harness/harness.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS_numbers.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/barrier.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzenv::check;

const QString kName = QStringLiteral("fuzz");

// The lines of bytes cut after each end, the end left out; what follows the
// last end (nothing in a whole file) is the last piece.
QList<QByteArray> pieces(const QByteArray &bytes, const QByteArray &end)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf(end); at >= 0; at = bytes.indexOf(end, from)) {
        out << bytes.mid(from, at - from);
        from = at + end.size();
    }
    out << bytes.mid(from);
    return out;
}

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// The heading fields of the MaxSea and qtVlm exports after their first.
QList<QByteArray> windSpeeds()
{
    QList<QByteArray> out{"0"};
    for (int c = 1; c <= 10; ++c)
        out << number(4 * c);
    return out;
}

void checkBluewater(const QByteArray &bytes)
{
    // Each line ends with LF CR, then the line end CR LF.
    const QList<QByteArray> lines = pieces(bytes, "\n\r\r\n");
    check(lines.size() == 11 && lines.last().isEmpty(), "ocpn export: 10 lines");
    for (int c = 1; c <= 10; ++c) {
        const QList<QByteArray> fields = lines.at(c - 1).split(' ');
        check(fields.size() == 41, "ocpn export: 20 pairs of angle and speed a line");
        check(fields.at(0) == number(4 * c), "ocpn export: the wind speed first");
        for (int r = 1; r <= 20; ++r) {
            check(fields.at(2 * r - 1) == number(24 + 8 * (r - 1)), "ocpn export: the angles in order");
            check(!fields.at(2 * r).contains('\r') && !fields.at(2 * r).contains('\n'), "ocpn export: one line");
        }
    }
}

// MaxSea: every field followed by TAB; qtVlm: TABs between the fields.
void checkTable(const QByteArray &bytes, bool trailingTab)
{
    QList<QByteArray> lines = pieces(bytes, "\r\n");
    check(lines.last().isEmpty(), "export: ends with CR LF");
    lines.removeLast();
    const int angleLines = trailingTab ? 20 : 21;
    check(lines.size() == 1 + angleLines, "export: heading and one line per angle");
    const int fields = trailingTab ? 12 : 13;
    for (const QByteArray &line : lines) {
        check(!line.contains('\r') && !line.contains('\n'), "export: no line break inside a line");
        QList<QByteArray> f = line.split('\t');
        if (trailingTab) {
            check(f.last().isEmpty(), "maxsea export: a TAB after every field");
            f.removeLast();
        }
        check(f.size() == fields, "export: every line has the heading's fields");
    }
    QList<QByteArray> heading = lines.first().split('\t');
    check(heading.at(0) == (trailingTab ? QByteArray("TWA") : QByteArray("TWA\\TWS")), "export: heading");
    check(heading.mid(1, 11) == windSpeeds(), "export: the wind speeds of the heading");
    for (int r = 1; r <= 20; ++r) {
        const QList<QByteArray> f = lines.at(lines.size() - 21 + r).split('\t');
        check(f.at(0) == number(24 + 8 * (r - 1)) && f.at(1) == "0", "export: angle and 0 first");
    }
}

// What the transform of an export gives back for a cell: the text as a
// field of the export, as far as the transform sees it, when it is a value
// above 0; nothing otherwise.
QString placedBack(const QString &cell)
{
    QString field = cell;
    field.remove(QLatin1Char('\t'));
    field = field.left(10);
    return GPS::texteenreel(field) > 0 ? field : QString();
}

void checkImportedBack(int type, const QString &exportFile, const polarfile::Cells &read)
{
    fuzzenv::Boxes &boxes = fuzzenv::boxes();
    lespolaires::rangesw = 2;
    lespolaires::rangeaw = 4;
    check(fuzzenv::importInEditor(type, fuzzenv::path(exportFile)) && fuzzenv::transformInEditor(),
          "an export imports and transforms to its end");
    check(!boxes.any(QStringLiteral("error")) && !boxes.any(QStringLiteral("message")),
          "an export imports without a box");
    const polarfile::Cells back = fuzzenv::editorCells();
    for (std::size_t k = 0; k < back.size(); ++k)
        check(back[k] == placedBack(read[k]), "an export transforms back to its polar");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzenv::buildWindows();
    fuzzenv::Boxes &boxes = fuzzenv::boxes();
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    configurerleport::Tconfport *conf = configurerleport::confport;

    fuzzenv::write(QStringLiteral("polaires/fuzz.pl"),
                   QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    boxes.clear();
    lespolaires::polaireencours = kName;
    w->setCellules({});
    tk::fire([w] {
        w->lire1();
        w->dessinelespolaires();
    });
    check(!boxes.any(QStringLiteral("error")), "reading and drawing a polar file raises no error");
    const polarfile::Cells read = w->cellules();

    static const char *const folders[] = {"ocpn/", "maxs/", "qtv/"};
    for (int type = 0; type < 3; ++type) {
        const QString exportFile = QStringLiteral("polaires/") + QLatin1String(folders[type]) + kName + ".pol";
        fuzzenv::remove(exportFile);
        tk::fire([conf, w, type] {
            conf->RadioGroup4->setItemIndex(type);
            conf->RadioGroup4Click();
            w->enregistrer1();
        });
        check(!boxes.any(QStringLiteral("error")), "saving a polar raises no error");

        const auto saved = fuzzenv::read(QStringLiteral("polaires/fuzz.pl"));
        check(saved.has_value(), "the polar file is saved");
        const QList<QByteArray> lines = pieces(*saved, "\r\n");
        check(lines.size() == 201 && lines.last().isEmpty(), "the polar file is 200 lines ended by CR LF");
        for (const QByteArray &line : lines)
            check(!line.contains('\n') && !line.contains('\r'), "a cell is one line of the polar file");

        const auto exported = fuzzenv::read(exportFile);
        check(exported.has_value(), "the export is written");
        if (type == 0)
            checkBluewater(*exported);
        else
            checkTable(*exported, type == 1);

        if (type != 0)
            checkImportedBack(type, exportFile, read);

        // What was written reads back to the same cells.
        w->setCellules({});
        tk::fire([w] { w->lire1(); });
        check(w->cellules() == read, "the saved polar reads back to the cells read");
    }
    lespolaires::polaireencours.clear();
    return 0;
}
