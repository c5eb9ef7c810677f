// Any bytes imported in the polar editor as each of the four import types,
// then transformed with wind tolerances in the settings' ranges. The first
// byte picks the type, the next two the tolerances (wind speed 0 to 2
// knots by tenths, wind angle 0 to 4 degrees by halves; 0 places nothing);
// the rest is the file. The editor is built once and fed.
//
// A polar file reads into the editor as the main window reads it; a
// transformed table holds only values of the table, each a positive number
// of at most 10 characters; and the import never raises an error box.

#include "harness/harness.h"
#include "instruments/model/GPS_numbers.h"
#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "toolkit/model/barrier.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzenv::check;
using fuzzenv::editorCells;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int type = data[0] % 4;
    lespolaires::rangesw = (data[1] % 21) / 10.0;
    lespolaires::rangeaw = (data[2] % 9) / 2.0;
    const QByteArray file(reinterpret_cast<const char *>(data + 3), static_cast<qsizetype>(size - 3));

    fuzzenv::buildWindows();
    fuzzenv::Boxes &boxes = fuzzenv::boxes();
    const QString name =
        type == editpolaire::importvenliro ? QStringLiteral("polaires/fuzz.pl") : QStringLiteral("fuzz.txt");
    fuzzenv::write(name, file);
    boxes.clear();
    const bool read = fuzzenv::importInEditor(type, fuzzenv::path(name));
    check(read && !boxes.any(QStringLiteral("error")), "an import reads without an error");
    check(editpolaire::editpol->LabeledEdit1->text() == QStringLiteral("fuzz"), "the name box takes the file's name");

    if (type == editpolaire::importvenliro) {
        lespolaires::polaireencours = QStringLiteral("fuzz");
        lespolaires::polairedubateau->setCellules({});
        tk::fire([] { lespolaires::polairedubateau->lire1(); });
        lespolaires::polaireencours.clear();
        check(editorCells() == lespolaires::polairedubateau->cellules(),
              "the editor imports a polar file as the main window reads it");
        return 0;
    }

    QSet<QString> values;
    for (const auto &field : editpolaire::tableimport)
        for (const QString &v : field)
            values.insert(v);
    fuzzenv::transformInEditor();
    check(!boxes.any(QStringLiteral("error")), "a transform raises no error box");
    const bool tolerances = lespolaires::rangesw > 0 && lespolaires::rangeaw > 0;
    for (const QString &cell : editorCells()) {
        if (cell.isEmpty())
            continue;
        check(tolerances, "no value is placed with a tolerance of 0");
        check(cell.size() <= editpolaire::kLongueurValeur, "a placed value has at most 10 characters");
        check(values.contains(cell), "a placed value is one of the table's");
        check(GPS::texteenreel(cell) > 0, "a placed value is a positive number");
    }
    return 0;
}
