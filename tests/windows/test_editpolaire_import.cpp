// The editor's import road: a table of another program previewed,
// transformed and published, or a polar file of the program taken whole
// (the tables and their transform are tested in
// tests/model/test_editpolaire_tables.cpp).

#include "instruments/configurerleport.h"
#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/exports.h"
#include "support/golden.h"
#include "support/recording.h"
#include "toolkit/model/barrier.h"
#include "toolkit/model/errors.h"
#include "toolkit/model/files.h"

#include <gtest/gtest.h>

using namespace editpolaire;

namespace {

const QString tab(QChar(9));

// Fixture for the tests that go through the editor. Apart from the deletion test, each queues the
// answers to the dialogs it expects, then clicks BitBtn8 on w, and its checks run inside the open
// editor.
class Import : public testenv::Recording {
protected:
    void SetUp() override
    {
        Recording::SetUp();
        // This shared setting names the subfolder of polaires that is used besides the .pl files:
        // with "qtv/", publishing also writes polaires/qtv/NAME.pol and supprimepolaire removes
        // that file too. The tests below rely on this value.
        configurerleport::reptype = QStringLiteral("qtv/");
        w->RadioGroup2->setItemIndex(3);
    }
    // The editor opened for a new polar, "Import a file" chosen and the
    // type set; script runs in it.
    void import(int type, std::function<void()> script)
    {
        // The expectation is queued before the click that opens the editor, because its body runs
        // while the dialog is up. Everything in it that reads editpol or grid() belongs there.
        program.dialogs.expectModal(QStringLiteral("editpol"), [=](tk::Form &) {
            editpol->RadioGroup1->setItemIndex(1);
            editpol->RadioGrouptype->setItemIndex(type);
            script();
            if (editpol->modalResult() == tk::ModalResult::None)
                editpol->closeByUser();
        });
        w->BitBtn8Click();
        // Also catches a dialog that was queued but not shown, for example a file choice that the
        // script did not reach.
        EXPECT_TRUE(program.dialogs.allConsumed());
    }
    // Cells are addressed as (column, row), with the headings in column 0 and row 0. After a
    // transform, column c stands for 4c knots and row r for 16 + 8r degrees, so (2, 5) is 8 knots
    // at 56 degrees.
    tk::StringGrid *grid() const { return editpol->StringGrid1; }
};

} // namespace

TEST_F(Import, TableIsPreviewedTransformedAndPublished)
{
    // The name holds two dots on purpose: the polar's name stops at the first one, giving "First
    // 31". The angle 200 lies past 180, so it must be folded to 360 - 200 = 160.
    program.folder.write(QStringLiteral("First 31.7.pol"),
                         "TWA\\TWS\t6\t8\t12\r\n52\t5.1\t6.0\t7.25\r\n200\t4\t5\t6.5\r\n");
    // The open dialog is expected to start in the folder shown by this label, which lastStart()
    // confirms below.
    configurerleport::confport->Label1->setCaption(program.folder.path());
    import(2, [&] {
        EXPECT_TRUE(editpol->oktype->visible());
    program.dialogs.expectOpenFile(program.folder.file(QStringLiteral("First 31.7.pol")));
    editpol->oktypeClick();
    EXPECT_EQ(program.dialogs.lastStart(), program.folder.path());
    EXPECT_FALSE(editpol->oktype->visible());
    EXPECT_TRUE(editpol->transform->visible());
    // A foreign table can't be published from the preview; the button appears once the transform
    // has succeeded.
    EXPECT_FALSE(editpol->BitBtn1->visible());
    EXPECT_EQ(grid()->cells(0, 0), QStringLiteral("TWA\\TWS"));
    EXPECT_EQ(grid()->cells(3, 1), QStringLiteral("7.25"));
    EXPECT_EQ(grid()->cells(0, 2), QStringLiteral("200"));
    EXPECT_EQ(editpol->LabeledEdit1->text(), QStringLiteral("First 31"));

    editpol->transformClick();
    EXPECT_FALSE(editpol->transform->visible());
    EXPECT_TRUE(editpol->GroupBox1->visible());
    EXPECT_TRUE(editpol->BitBtn1->visible());
    EXPECT_FALSE(grid()->editable());
    EXPECT_EQ(grid()->colCount(), 11);
    EXPECT_EQ(grid()->cells(2, 0), QStringLiteral("8nds"));
    // 52 has no row of its own: it lies midway between 48 (row 4) and 56 (row 5), and goes to the
    // upper one.
    EXPECT_EQ(grid()->cells(2, 5), QStringLiteral("6.0"));  // 52 degrees, 8 knots
    EXPECT_EQ(grid()->cells(3, 18), QStringLiteral("6.5")); // 160 degrees, 12 knots
    EXPECT_EQ(grid()->cells(1, 5), QString());              // 6 knots fits no bin
    editpol->BitBtn1Click();
});
// Checked after the editor has closed: publishing makes the new polar the current one, saves its
// values and writes the copy in the qtv folder.
EXPECT_EQ(lespolaires::polaireencours, QStringLiteral("First 31"));
EXPECT_EQ(polarLine(QStringLiteral("First 31"), 2, 5), QByteArray("6.0"));
EXPECT_TRUE(tk::files::exists(program.folder.file(QStringLiteral("polaires/qtv/First 31.pol"))));
}

TEST_F(Import, TransformAbandonedOnABadAngleKeepsWhatWasPlaced)
{
    // The row for 56 is valid and comes before "abc", so one value is already placed when the
    // transform gives up.
    program.folder.write(QStringLiteral("t.txt"), "TWA\t8\t\r\n56\t5\r\nabc\t6\r\n");
    import(1, [&] {
        program.dialogs.expectOpenFile(program.folder.file(QStringLiteral("t.txt")));
    editpol->oktypeClick();
    // Behind the barrier, as a click: the abandon ends it silently.
    EXPECT_FALSE(tk::fire([] { editpol->transformClick(); }));
    EXPECT_EQ(grid()->cells(2, 5), QStringLiteral("5"));
    // The headings have been replaced too, so the grid is no longer the raw preview, yet the
    // buttons stay as before the transform and nothing can be published.
    EXPECT_EQ(grid()->cells(1, 0), QStringLiteral("4nds"));
    EXPECT_TRUE(editpol->transform->visible());
    EXPECT_FALSE(editpol->GroupBox1->visible());
    EXPECT_FALSE(editpol->BitBtn1->visible());
});
}

TEST_F(Import, OcpnTableWithDecimalAnglesIsTransformed)
{
    // Only "Ocpn" reads "52.0" as 52; "52.5" abandons there too.
    program.folder.write(QStringLiteral("d.pol"), "TWA\\TWS\t8.0\r\n52.0\t5\r\n52.5\t6\r\n64.0\t7\r\n");
    const struct {
        int type;
        const char *at56; // cell (8 knots, 56 degrees) after the transform
    } cases[] = {{importocpn, "5"}, {importmaxsea, ""}};
    // With importocpn, "52.0" places 5 at 56 degrees and "52.5" then stops the transform. With
    // importmaxsea nothing is placed, as "52.0" is already refused. In both cases the row for 64
    // is not reached, so (2, 6) stays empty.
    for (const auto &c : cases) {
        import(c.type, [&] {
            program.dialogs.expectOpenFile(program.folder.file(QStringLiteral("d.pol")));
        editpol->oktypeClick();
        EXPECT_FALSE(tk::fire([] { editpol->transformClick(); })) << c.type;
        EXPECT_EQ(grid()->cells(2, 5), QString::fromLatin1(c.at56)) << c.type;
        EXPECT_EQ(grid()->cells(2, 6), QString()) << c.type;
        EXPECT_TRUE(editpol->transform->visible()) << c.type;
        EXPECT_FALSE(editpol->BitBtn1->visible()) << c.type;
    });
}
}

TEST_F(Import, OwnPolarFileNeedsNoTransform)
{
    // One value per line, going down the first speed column. The blank second line keeps its
    // place, so 4.4 lands in row 3 and not in row 2.
    program.folder.write(QStringLiteral("Old.v1.pl"), "3.3\r\n\r\n4.4\r\n");
    import(3, [&] {
        program.dialogs.expectOpenFile(program.folder.file(QStringLiteral("Old.v1.pl")));
    editpol->oktypeClick();
    EXPECT_EQ(program.dialogs.lastFilter(), QStringLiteral("pl (*.pl)"));
    EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("3.3"));
    EXPECT_EQ(grid()->cells(1, 3), QStringLiteral("4.4"));
    // A file shorter than the grid leaves the remaining cells empty.
    EXPECT_EQ(grid()->cells(10, 20), QString());
    EXPECT_EQ(grid()->cells(0, 1), QString::fromUtf8("24°"));
    EXPECT_TRUE(editpol->GroupBox1->visible());
    EXPECT_TRUE(editpol->BitBtn1->visible());
    EXPECT_FALSE(editpol->transform->visible());
    EXPECT_EQ(editpol->LabeledEdit1->text(), QStringLiteral("Old"));
    editpol->BitBtn1Click();
});
// The saved polar still has 4.4 in third place, so the blank line survives publishing as well.
EXPECT_EQ(polarLine(QStringLiteral("Old"), 1, 3), QByteArray("4.4"));
}

TEST_F(Import, CancelledOrUnreadableFile)
{
    struct Case {
        int type;
        // No value stands for a dialog that the user cancels.
        std::optional<QString> answer;
        bool save;
    };
    // Type 3 needs no transform, so its publish button shows even after a cancel. For the tables
    // it stays hidden, whether the dialog was cancelled, the file is missing or the path is that
    // of the polars' folder.
    const std::vector<Case> cases = {
        {1, std::nullopt, false},
        {3, std::nullopt, true},
        {2, program.folder.file(QStringLiteral("missing.pol")), false},
        {2, program.folder.file(QStringLiteral("polaires")), false},
    };
    for (const Case &c : cases) {
        import(c.type, [&] {
            program.dialogs.expectOpenFile(c.answer);
        editpol->oktypeClick();
        EXPECT_EQ(editpol->BitBtn1->visible(), c.save) << c.type;
        EXPECT_FALSE(editpol->transform->visible());
        // The name is taken from the chosen path even when the file can't be read; only a cancel
        // leaves it empty.
        EXPECT_EQ(editpol->LabeledEdit1->text(), c.answer ? nomimport(*c.answer) : QString());
        // Publishing with no name only closes.
        if (c.save && editpol->LabeledEdit1->text().isEmpty()) {
            editpol->BitBtn1Click();
            // As the result is already set here, import() does not close the editor a second time.
            EXPECT_EQ(editpol->modalResult(), tk::ModalResult::Ok);
        }
    });
}
}

TEST_F(Import, TypeChoiceStartsFromTheExportTypeAndTooBigATableIsSaid)
{
    configurerleport::confport->RadioGroup4->setItemIndex(1);
    QByteArray big = "TWA\t8\t\r\n";
    // Sixty angles, 24 to 83, make 61 lines with the heading, well over the 39 that are read.
    for (int j = 0; j < 60; ++j)
        big += QByteArray::number(24 + j) + "\t5\r\n";
    program.folder.write(QStringLiteral("big.csv"), big);
    // import() is not used here because it sets the type itself, which would hide the default
    // being tested.
    program.dialogs.expectModal(QStringLiteral("editpol"), [&](tk::Form &) {
        editpol->RadioGroup1->setItemIndex(1);
        EXPECT_EQ(editpol->RadioGrouptype->itemIndex(), 1);
        EXPECT_TRUE(editpol->oktype->visible());
        EXPECT_FALSE(grid()->editable());
        program.dialogs.expectOpenFile(program.folder.file(QStringLiteral("big.csv")));
        program.dialogs.expectMessage(
            QStringLiteral("This table is too big ! only its first 39 lines and 20 columns are read"));
        editpol->oktypeClick();
        // The heading counts among the 39 lines, so the last one read is row 38, with the angle 24
        // + 37 = 61.
        EXPECT_EQ(grid()->cells(0, 38), QStringLiteral("61"));
        EXPECT_EQ(grid()->cells(0, 39), QString());
        editpol->closeByUser();
    });
    w->BitBtn8Click();
    EXPECT_TRUE(program.dialogs.allConsumed());
}

TEST_F(Import, DeleteLeavesOtherFilesAndRefusesUnsafeNames)
{
    program.folder.write(QStringLiteral("polaires/Gone.pl"), "1\r\n");
    program.folder.write(QStringLiteral("polaires/qtv/Gone.pol"), "1\r\n");
    program.folder.write(QStringLiteral("polaires/ocpn/Gone.pol"), "1\r\n");
    // This is the file that "../Gone" would reach from the polaires folder, so its survival shows
    // that the name was refused.
    program.folder.write(QStringLiteral("Gone.pl"), "1\r\n");
    supprimepolaire(QStringLiteral("../Gone"));
    supprimepolaire(QString());
    EXPECT_TRUE(tk::files::exists(program.folder.file(QStringLiteral("Gone.pl"))));
    supprimepolaire(QStringLiteral("Gone"));
    supprimepolaire(QStringLiteral("Gone")); // missing now: no error
    EXPECT_FALSE(tk::files::exists(program.folder.file(QStringLiteral("polaires/Gone.pl"))));
    EXPECT_FALSE(tk::files::exists(program.folder.file(QStringLiteral("polaires/qtv/Gone.pol"))));
    // Kept because the export folder in use is qtv/: only the copy there goes with the polar.
    EXPECT_TRUE(tk::files::exists(program.folder.file(QStringLiteral("polaires/ocpn/Gone.pol"))));
}

TEST_F(Import, EachTypeThroughTheEditorGivesItsGoldenPolar)
{
    struct Case {
        const char *name;  // of the file imported, and so of the polar
        const char *table; // the file, in tests/data
        int type;
        const char *expected; // the polar file that the import saves
    };
    // Each case has its own file name, so no polar is saved over that of another. The venliroown
    // case expects its own input back, byte for byte.
    const std::vector<Case> cases = {
        // The program's own exports and polar file come back.
        {"ocpnown.pol", "exports/filled.ocpn.pol", importocpn, "import/ocpn_own.expected.pl"},
        {"maxseaown.pol", "exports/filled.maxs.pol", importmaxsea, "import/own_table.expected.pl"},
        {"qtvlmown.pol", "exports/filled.qtv.pol", importqtvlm, "import/own_table.expected.pl"},
        {"venliroown.pl", "polar/filled.pl", importvenliro, "polar/filled.pl"},
        // Other programs' tables: ";" between the fields; odd angles, a long
        // value and no TAB at the end; folded angles, a short line and LF
        // line ends; a short polar file with a lone CR.
        {"ocpnother.csv", "import/ocpn_semicolons.csv", importocpn, "import/ocpn_semicolons.expected.pl"},
        {"maxseaother.txt", "import/maxsea_other.txt", importmaxsea, "import/maxsea_other.expected.pl"},
        {"qtvlmother.pol", "import/qtvlm_other.pol", importqtvlm, "import/qtvlm_other.expected.pl"},
        {"venliroshort.pl", "import/venliro_short.pl", importvenliro, "import/venliro_short.expected.pl"},
        // Angles written with a zero fraction ("52.0"), TAB, LF line ends.
        {"ocpndecimal.pol", "import/ocpn_decimal_angles.pol", importocpn, "import/ocpn_decimal_angles.expected.pl"},
    };
    // Fixed once before the loop, so that all the expected files are compared under the same two
    // values.
    lespolaires::rangesw = 2;
    lespolaires::rangeaw = 4;
    for (const Case &c : cases) {
        const QString file = QString::fromLatin1(c.name);
        const QString stem = file.section(QLatin1Char('.'), 0, 0);
        program.folder.write(file, testenv::golden(QString::fromLatin1(c.table)));
        program.dialogs.expectModal(QStringLiteral("editpol"), [&](tk::Form &) {
            Teditpol *e = editpol;
            e->RadioGroup1->setItemIndex(1);
            e->RadioGrouptype->setItemIndex(c.type);
            program.dialogs.expectOpenFile(program.folder.file(file));
            e->oktypeClick();
            // A polar file of the program is already laid out as the grid, so it goes straight
            // from loading to publishing.
            if (c.type != importvenliro)
                e->transformClick();
            EXPECT_EQ(e->LabeledEdit1->text(), stem);
            e->BitBtn1Click();
        });
        w->BitBtn8Click();
        EXPECT_TRUE(program.dialogs.allConsumed()) << c.name;
        // The comparison is on bytes, so line ends and blank lines count as much as the values.
        EXPECT_TRUE(testenv::sameBytes(program.folder.read(QStringLiteral("polaires/%1.pl").arg(stem)),
                                       QString::fromLatin1(c.expected)));
    }
}
