// Where the main window writes the polar exports: beside the polar, in the
// export folder of the chosen type, and copied to the chosen folder.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/exports.h"
#include "support/program.h"

#include <QDir>
#include <QFile>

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
