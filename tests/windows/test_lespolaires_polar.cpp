// The polar file, the polar list and the reading and writing of polars
// through the main window.

#include "recorder/lespolaires.h"
#include "support/program.h"
#include "toolkit/model/files.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;

namespace {

// Each test gets a main window made by SetUp. A test picks the polar by setting polaireencours,
// puts texts into StringGrid1 and calls enregistrer1 and lire1 to move them to and from the file;
// tablepolaire then gives the speeds taken from those texts. Neither call takes the name as an
// argument, so polaireencours has to be set before them.
class PolarFile : public ::testing::Test {
protected:
    void SetUp() override { program.create(); }
    testenv::Program program;
    Tpolairedubateau *w() { return polairedubateau; }
};

} // namespace

TEST_F(PolarFile, EmptyPolarIs200EmptyLines)
{
    polaireencours = QStringLiteral("Aurora");
    // With all cells empty, the 10 columns of 20 rows become 200 bare line ends. Empty cells must
    // keep their lines, because a cell is found again by its line number alone.
    w()->tableau1vide();
    w()->enregistrer1();
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/Aurora.pl")), testenv::polarFile());
}

TEST_F(PolarFile, OneCellLandsOnItsColumnMajorLine)
{
    polaireencours = QStringLiteral("Aurora");
    w()->StringGrid1->setCell(3, 5, QStringLiteral("6.52"));
    w()->enregistrer1();
    // Splitting at LF leaves the CR on the lines, which is why the expected texts below carry it.
    const QList<QByteArray> lines = program.folder.read(QStringLiteral("polaires/Aurora.pl")).split('\n');
    ASSERT_EQ(lines.size(), 201); // 200 lines and what follows the last line end
    // The line of a cell is (column - 1) * 20 + row, so column 3, row 5 gives 2 * 20 + 5 = 45.
    for (int k = 1; k <= 200; ++k)
        EXPECT_EQ(lines[k - 1], k == 45 ? QByteArray("6.52\r") : QByteArray("\r")) << "line " << k;
}

TEST_F(PolarFile, RoundTripKeepsEveryTextVerbatim)
{
    // Texts that are not numbers stay as they are; the table reads them as 0.
    polaireencours = QStringLiteral("odd");
    w()->StringGrid1->setCell(1, 1, QStringLiteral("7,5"));
    w()->StringGrid1->setCell(2, 20, QStringLiteral("abc"));
    w()->StringGrid1->setCell(10, 20, QStringLiteral("12.25"));
    w()->StringGrid1->setCell(4, 3, QStringLiteral("100\u00b0"));
    w()->enregistrer1();
    // These bytes are compared with a second save at the end, so a text altered by reading and
    // saving again would show.
    const QByteArray written = program.folder.read(QStringLiteral("polaires/odd.pl"));
    // The degree sign takes the single byte B0 in the file. UTF-8 would put another byte between
    // "100" and B0, and this search would fail.
    EXPECT_TRUE(written.contains("100\xb0\r\n"));
    w()->tableau1vide();
    w()->lire1();
    EXPECT_EQ(w()->StringGrid1->cells(1, 1), QStringLiteral("7,5"));
    EXPECT_EQ(w()->StringGrid1->cells(2, 20), QStringLiteral("abc"));
    EXPECT_EQ(w()->StringGrid1->cells(4, 3), QStringLiteral("100\u00b0"));
    // The decimal comma makes "7,5" no number here, so the table has 0 while the cell keeps its
    // text. A save built from the table instead of the cells would lose such texts.
    EXPECT_EQ(tablepolaire(1, 1).vitesse, 0);
    EXPECT_EQ(tablepolaire(2, 20).vitesse, 0);
    EXPECT_EQ(tablepolaire(10, 20).vitesse, 12.25);
    // Row 1 stands for 24 degrees and a row adds 8, so row 20 gives 24 + 19 * 8 = 176.
    EXPECT_EQ(tablepolaire(10, 20).label, 176);
    w()->enregistrer1();
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/odd.pl")), written);
}

TEST_F(PolarFile, LineBreaksInsideACellDoNotShiftLaterCells)
{
    polaireencours = QStringLiteral("Aurora");
    w()->StringGrid1->setCell(1, 1, QStringLiteral("6.\r\n5"));
    w()->StringGrid1->setCell(1, 2, QStringLiteral("7"));
    w()->enregistrer1();
    w()->tableau1vide();
    w()->lire1();
    EXPECT_EQ(w()->StringGrid1->cells(1, 1), QStringLiteral("6.5"));
    EXPECT_EQ(w()->StringGrid1->cells(1, 2), QStringLiteral("7"));
}

TEST_F(PolarFile, ReadingAcceptsShortFilesAndOtherLineEnds)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int col, row;
        const char *text;
    };
    QByteArray lines150;
    for (int k = 1; k <= 150; ++k)
        lines150 += QByteArray::number(k) + "\r\n";
    const std::vector<Case> cases = {
        {"150 lines: last line read", lines150, 8, 10, "150"},
        {"150 lines: first cell after the file", lines150, 8, 11, ""},
        {"150 lines: last column empty", lines150, 10, 20, ""},
        {"LF only", QByteArray("1\n2\n3\n"), 1, 3, "3"},
        {"lone CR dropped", QByteArray("6\r.5\r\n"), 1, 1, "6.5"},
        {"no line end at the end", QByteArray("\n\n4.5"), 1, 3, "4.5"},
    };
    for (const Case &c : cases) {
        // The marker shows that lire1 really sets the cell: one past the end of a short file must
        // become empty, not keep its earlier text.
        w()->StringGrid1->setCell(c.col, c.row, QStringLiteral("old"));
        program.folder.write(QStringLiteral("polaires/p.pl"), c.bytes);
        polaireencours = QStringLiteral("p");
        w()->lire1();
        EXPECT_EQ(w()->StringGrid1->cells(c.col, c.row), QString::fromLatin1(c.text)) << c.name;
    }
}

TEST_F(PolarFile, MissingFileKeepsTheCellsAndRebuildsTheTable)
{
    // The cell is set but not saved, so the speed found in the table below can come from the grid
    // alone.
    w()->StringGrid1->setCell(2, 3, QStringLiteral("5.5"));
    polaireencours = QStringLiteral("nothing here");
    w()->lire1();
    EXPECT_EQ(w()->StringGrid1->cells(2, 3), QStringLiteral("5.5"));
    EXPECT_EQ(tablepolaire(2, 3).vitesse, 5.5);
    // Row 3 stands for 24 + 2 * 8 = 40 degrees.
    EXPECT_EQ(tablepolaire(2, 3).label, 40);
}

TEST_F(PolarFile, NothingIsWrittenWithoutAUsableName)
{
    // An empty name, a path separator of either kind and a control character each stop
    // enregistrer1 before it creates a file.
    polaireencours.clear();
    w()->enregistrer1();
    polaireencours = QStringLiteral("../escape");
    w()->enregistrer1();
    polaireencours = QStringLiteral("back\\slash");
    w()->enregistrer1();
    polaireencours = QStringLiteral("tab\there");
    w()->enregistrer1();
    // Used as a path, "../escape" would climb out of polaires and put the file here.
    EXPECT_TRUE(program.folder.read(QStringLiteral("escape.pl")).isEmpty());
    // The list counts folders as well as files, so one polar written by mistake would make it 4.
    EXPECT_TRUE(tk::files::list(program.folder.path() + QStringLiteral("polaires"), QStringLiteral("*")).size() == 3)
        << "only the three export folders";
    // Reading such a name is "cannot be opened": the cells stay.
    w()->StringGrid1->setCell(1, 1, QStringLiteral("3"));
    polaireencours = QStringLiteral("../escape");
    w()->lire1();
    EXPECT_EQ(w()->StringGrid1->cells(1, 1), QStringLiteral("3"));
}

TEST_F(PolarFile, WriteProtectedPolarIsLeftAlone)
{
    program.folder.write(QStringLiteral("polaires/ro.pl"), "5\r\n");
    QFile::setPermissions(program.folder.file(QStringLiteral("polaires/ro.pl")), QFile::ReadOwner);
    polaireencours = QStringLiteral("ro");
    // The 9 differs from the 5 in the file, so a save that got through would show in the bytes.
    w()->StringGrid1->setCell(1, 1, QStringLiteral("9"));
    program.dialogs.expectMessage(QStringLiteral("The polar %1 cannot be saved: Permission denied")
                                      .arg(program.folder.file(QStringLiteral("polaires/ro.pl"))));
    w()->enregistrer1();
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/ro.pl")), QByteArray("5\r\n"));
}

TEST_F(PolarFile, PolarThatCannotBeSavedIsReportedOnceUntilASaveSucceeds)
{
    struct Case {
        const char *name;
        // breakIt makes the next save fail for one cause and mendIt removes that cause, so the
        // loop below can treat the cases alike.
        std::function<void()> breakIt, mendIt;
        const char *reason;
    };
    const QString pl = program.folder.file(QStringLiteral("polaires/Aurora.pl"));
    const std::vector<Case> cases = {
        {"polar file replaced by a folder", [&] { program.folder.mkdir(QStringLiteral("polaires/Aurora.pl")); },
         [&] { QDir().rmdir(pl); }, "Is a directory"},
        {"write-protected polar file",
         [&] {
             program.folder.write(QStringLiteral("polaires/Aurora.pl"), "");
             QFile::setPermissions(pl, QFile::ReadOwner);
         },
         [&] { QFile::setPermissions(pl, QFile::ReadOwner | QFile::WriteOwner); }, "Permission denied"},
        {"polar folder gone", [&] { QDir(program.folder.file(QStringLiteral("polaires"))).removeRecursively(); },
         [&] { program.folder.mkdir(QStringLiteral("polaires")); }, "No such file or directory"},
    };
    polaireencours = QStringLiteral("Aurora");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        w()->StringGrid1->setCell(3, 3, QStringLiteral("6.1"));
        program.dialogs.expectMessage(
            QStringLiteral("The polar %1 cannot be saved: %2").arg(pl, QLatin1String(c.reason)));
        w()->enregistrer1();
        // Recording goes on in memory, and the same failure is not told again.
        w()->StringGrid1->setCell(3, 4, QStringLiteral("6.2"));
        // No second message is queued here, since the failure was already told for this polar.
        w()->enregistrer1();
        EXPECT_EQ(w()->StringGrid1->cells(3, 3), QStringLiteral("6.1"));
        EXPECT_EQ(w()->StringGrid1->cells(3, 4), QStringLiteral("6.2"));
        EXPECT_TRUE(program.dialogs.allConsumed());
        // Once a save succeeds, the next failure is told again.
        c.mendIt();
        w()->enregistrer1();
        EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/Aurora.pl"))
                        .startsWith(QByteArray("\r\n").repeated(42) + "6.1\r\n6.2\r\n"));
        // With the file gone, the next case can put its own obstacle at the same path.
        QFile::remove(pl);
    }
    // Another polar's failure is its own.
    program.folder.mkdir(QStringLiteral("polaires/Other.pl"));
    polaireencours = QStringLiteral("Other");
    program.dialogs.expectMessage(QStringLiteral("The polar %1 cannot be saved: Is a directory")
                                      .arg(program.folder.file(QStringLiteral("polaires/Other.pl"))));
    w()->enregistrer1();
    // Reading a polar whose file is missing stays silent.
    polaireencours = QStringLiteral("Missing");
    w()->lire1();
}

TEST_F(PolarFile, ExistingFileIsReplacedUnderItsOwnSpelling)
{
    program.folder.write(QStringLiteral("polaires/aurora.PL"), "5\r\n");
    polaireencours = QStringLiteral("Aurora");
    w()->lire1();
    EXPECT_EQ(w()->StringGrid1->cells(1, 1), QStringLiteral("5"));
    w()->StringGrid1->setCell(1, 1, QStringLiteral("6"));
    w()->enregistrer1();
    // Reading and saving both find the file whatever the case of its letters. A new "Aurora.pl"
    // beside "aurora.PL" would leave two files for one polar.
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
    EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/aurora.PL")).startsWith("6\r\n"));
}

TEST(PolarList, ListsABoatsPolarBeforeItsSeaStates)
{
    // The names as shown, case-blind and character by character, whatever
    // order the files were made in.
    const QStringList shown = {QStringLiteral("Aurora"),
                               QStringLiteral("aurora 10"),
                               QStringLiteral("Aurora 9"),
                               QStringLiteral("Aurora quiet sea"),
                               QStringLiteral("Aurora rough sea"),
                               QStringLiteral("Aurora roughest sea"),
                               QStringLiteral("Boat"),
                               QStringLiteral("_old"),
                               QString::fromUtf8("\u00c9t\u00e9")};
    testenv::Program program;
    for (const int i : {5, 8, 0, 3, 7, 1, 4, 6, 2})
        program.folder.write(QStringLiteral("polaires/") + shown.at(i) + QStringLiteral(".pl"), "");
    // The list is filled while the program is created, so the files must be there before this
    // call.
    program.create();
    // "aurora 10" comes before "Aurora 9" because "1" sorts before "9"; numbers are not compared
    // by value. "_old" follows "Boat" because the underscore comes after the capital letters,
    // though before the small ones.
    EXPECT_EQ(polairedubateau->ComboBox1->items(), shown);
}

TEST(PolarList, ListsStemsInNameOrder)
{
    testenv::Program program;
    program.folder.write(QStringLiteral("polaires/X.PL"), "");
    // The ending alone is cut off. Removing ".pl" wherever it occurs would turn this name into
    // "maume".
    program.folder.write(QStringLiteral("polaires/ma.plume.pl"), "");
    program.folder.write(QStringLiteral("polaires/b sea.pl"), "");
    program.folder.write(QStringLiteral("polaires/notes.txt"), "");
    program.folder.mkdir(QStringLiteral("polaires/old.pl"));
    program.create();
    // The search for polars ignores case and so finds X.PL, but the ending is cut only when it is
    // in small letters, so this name is shown whole.
    EXPECT_EQ(polairedubateau->ComboBox1->items(), QStringList({QStringLiteral("b sea"), QStringLiteral("ma.plume"),
                                                                QStringLiteral("old"), QStringLiteral("X.PL")}));

    // "old" is a folder: loading it fails silently and the cells stay.
    polairedubateau->StringGrid1->setCell(1, 1, QStringLiteral("4"));
    polaireencours = QStringLiteral("old");
    polairedubateau->lire1();
    EXPECT_EQ(polairedubateau->StringGrid1->cells(1, 1), QStringLiteral("4"));
}

TEST(PolarList, EmptyOrMissingFolderGivesAnEmptyList)
{
    // With false the polaires folder is not there, and the last check shows that a failed save
    // does not create it.
    testenv::Program program(false);
    program.create();
    EXPECT_TRUE(polairedubateau->ComboBox1->items().isEmpty());
    polaireencours = QStringLiteral("Aurora");
    // No folder: nothing is written, and the user is told once.
    program.dialogs.expectMessage(QStringLiteral("The polar %1 cannot be saved: No such file or directory")
                                      .arg(program.folder.file(QStringLiteral("polaires/Aurora.pl"))));
    polairedubateau->enregistrer1();
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires")));
}

TEST(Headings, SpreadsheetHeadings)
{
    testenv::Program program;
    program.create();
    tk::StringGrid *g = polairedubateau->StringGrid1;
    EXPECT_EQ(g->cells(0, 0), QStringLiteral("A\\V"));
    // Column c stands for 4 * c knots and row r for 16 + 8 * r degrees: column 10 is 40 knots, row
    // 20 is 176 degrees.
    EXPECT_EQ(g->cells(1, 0), QStringLiteral("4nds"));
    EXPECT_EQ(g->cells(10, 0), QStringLiteral("40nds"));
    EXPECT_EQ(g->cells(0, 1), QStringLiteral("24\u00b0"));
    EXPECT_EQ(g->cells(0, 20), QStringLiteral("176\u00b0"));
    // The grid starts disabled; changing to Manual Edit is what opens it for typing.
    EXPECT_FALSE(g->enabled());
}

TEST(BoatPolars, CreatesTheFourAndKeepsExistingOnes)
{
    testenv::Program program;
    // One line instead of 200, so an overwritten file could not be mistaken for the existing one.
    program.folder.write(QStringLiteral("polaires/Aurora rough sea.pl"), "7.1\r\n");
    program.create();
    nomdubateau = QStringLiteral("Aurora");
    creepolairesmer();
    for (const char *n : {"Aurora", "Aurora quiet sea", "Aurora roughest sea"})
        EXPECT_EQ(program.folder.read(QStringLiteral("polaires/%1.pl").arg(QLatin1String(n))), testenv::polarFile())
            << n;
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/Aurora rough sea.pl")), QByteArray("7.1\r\n"));
    // The polar in use afterwards is the one with the bare boat name, not one of the sea states.
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));
    EXPECT_EQ(polairedubateau->ComboBox1->items().size(), 4);
}

TEST(BoatPolars, NoBoatNameOnlyRefreshesTheList)
{
    testenv::Program program;
    program.create();
    // This file is made after the list was first filled, so it can appear only through the refresh
    // in creepolairesmer. Polars created for the empty name would show up as further entries.
    program.folder.write(QStringLiteral("polaires/Other.pl"), "");
    nomdubateau.clear();
    creepolairesmer();
    EXPECT_EQ(polairedubateau->ComboBox1->items(), QStringList{QStringLiteral("Other")});
}
