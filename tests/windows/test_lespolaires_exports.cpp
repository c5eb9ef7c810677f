// Where the main window writes the polar and its exports: the polar in its
// folder, the export beside it in the folder of the chosen type, and a copy
// in the chosen folder (the bytes of each format are checked on the model
// alone, tests/model/test_goldenfiles.cpp).

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/exports.h"
#include "support/golden.h"
#include "support/program.h"

#include <QDir>
#include <QFile>

#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;

namespace {

QByteArray exportBytes(int type, const polarfile::Cells &cells)
{
    const auto lines = exports::lignes(type, cells);
    return lines ? exports::octets(*lines) : QByteArray();
}

} // namespace

TEST(Exports, WrittenBesideThePolarAndCopied)
{
    testenv::Program program;
    program.folder.write(QStringLiteral("config/confphases.por"), QByteArray(5, '\x01'));
    program.create();
    // Outside Full auto a save takes the polar named in the list.
    polaireencours = QStringLiteral("Aurora");
    polairedubateau->ComboBox1->setText(polaireencours);
    polairedubateau->StringGrid1->setCell(1, 1, QStringLiteral("6.500"));

    // Type 1, no copy.
    confport->RadioGroup4->setItemIndex(1);
    polairedubateau->enregistrer1();
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/maxs/Aurora.pol")),
              exportBytes(1, polairedubateau->cellules()));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/ocpn/Aurora.pol")));

    // Type 2: a new file in its own folder; the older export stays.
    const QByteArray maxsea = program.folder.read(QStringLiteral("polaires/maxs/Aurora.pol"));
    polairedubateau->StringGrid1->setCell(1, 1, QStringLiteral("7"));
    confport->RadioGroup4->setItemIndex(2);
    polairedubateau->enregistrer1();
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/qtv/Aurora.pol")),
              exportBytes(2, polairedubateau->cellules()));
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/maxs/Aurora.pol")), maxsea);

    // The copy: the same bytes in the chosen folder, a trailing "/" or not.
    const QString copies = program.folder.file(QStringLiteral("copies"));
    QDir().mkpath(copies);
    confport->Label1->setCaption(copies + QStringLiteral("/"));
    confport->CheckBox1->setChecked(true); // saves at once
    EXPECT_EQ(program.folder.read(QStringLiteral("copies/Aurora.pol")),
              program.folder.read(QStringLiteral("polaires/qtv/Aurora.pol")));

    // A missing copy folder: the export is written, nothing else.
    QDir(copies).removeRecursively();
    QFile::remove(program.folder.file(QStringLiteral("polaires/qtv/Aurora.pol")));
    polairedubateau->enregistrer1();
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/qtv/Aurora.pol")));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("copies")));

    // A missing export folder: the copy is still written.
    QDir().mkpath(copies);
    QDir(program.folder.file(QStringLiteral("polaires/qtv"))).removeRecursively();
    polairedubateau->enregistrer1();
    EXPECT_TRUE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));

    // A relative copy folder is never written, nor one ticked without a folder.
    QDir().mkpath(program.folder.file(QStringLiteral("polaires/qtv")));
    QFile::remove(program.folder.file(QStringLiteral("copies/Aurora.pol")));
    confport->Label1->setCaption(QStringLiteral("copies"));
    polairedubateau->enregistrer1();
    EXPECT_FALSE(QFile::exists(QStringLiteral("copies/Aurora.pol")));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/qtv/Aurora.pol")));

    // No type chosen: no export.
    QFile::remove(program.folder.file(QStringLiteral("polaires/qtv/Aurora.pol")));
    confport->RadioGroup4->setItemIndex(-1);
    polairedubateau->enregistrer1();
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/qtv/Aurora.pol")));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
}

TEST(Exports, ASaveLandsInItsFolderWithItsExportBesideIt)
{
    testenv::Program program;
    program.folder.write(QStringLiteral("config/confphases.por"), QByteArray(5, '\x01'));
    program.create();
    // Outside Full auto a save takes the polar named in the list.
    polairedubateau->RadioGroup2->setItemIndex(3);
    const auto show = [](const polarfile::Cells &cells) {
        for (int c = 1; c <= polarfile::kColumns; ++c)
            for (int r = 1; r <= polarfile::kRows; ++r)
                polairedubateau->StringGrid1->setCell(c, r, cells[polarfile::index(c, r)]);
    };
    for (const testenv::ExportCase &c : testenv::exportCases()) {
        const QString polar = QString::fromLatin1(c.polar);
        const polarfile::Cells cells = polar == QStringLiteral("filled") ? testenv::filledPolar() : polarfile::Cells{};
        confport->RadioGroup4->setItemIndex(c.type);
        show(cells);
        polaireencours = polar;
        polairedubateau->ComboBox1->setText(polar);
        polairedubateau->enregistrer1();
        EXPECT_TRUE(testenv::sameBytes(program.folder.read(QStringLiteral("polaires/%1.pl").arg(polar)),
                                       QStringLiteral("polar/%1.pl").arg(polar)));
        const QString written = QStringLiteral("polaires/%1/%2.pol").arg(QLatin1String(c.folder), polar);
        EXPECT_TRUE(testenv::sameBytes(program.folder.read(written),
                                       QStringLiteral("exports/%1.%2.pol").arg(polar, QLatin1String(c.folder))));

        // And read back from the golden file, every cell as it was.
        show(testenv::filledPolar());
        program.folder.write(QStringLiteral("polaires/read.pl"),
                             testenv::golden(QStringLiteral("polar/%1.pl").arg(polar)));
        polaireencours = QStringLiteral("read");
        polairedubateau->lire1();
        EXPECT_EQ(polairedubateau->cellules(), cells) << c.polar;
    }
}
