// The polar editor: opening it on the current polar or for a new one,
// typing, filling a column, publishing, emptying, deleting and renaming.

#include "instruments/configurerleport.h"
#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/renam.h"
#include "support/recording.h"
#include "toolkit/model/files.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace lespolaires;
using editpolaire::editpol;

namespace {

// Adds to the manual edit fixture what the editor tests share: two export files, loading a polar,
// and running a script inside the modal editor.
class Editor : public testenv::ManualEdit {
protected:
    // One export in each of two type folders lets the delete and rename tests see which of them is
    // touched. Their existence is what counts, so the content is a dummy.
    void addFiles() override
    {
        program.folder.write(QStringLiteral("polaires/ocpn/Zephyr.pol"), "x");
        program.folder.write(QStringLiteral("polaires/maxs/Zephyr.pol"), "x");
    }
    // Goes through the main window's own list and button handler, so the sheet, the table and the
    // current name are set as they are for a user.
    void load(const QString &name)
    {
        w->ComboBox1->setText(name);
        w->BitBtn2Click();
    }
    // Opens the editor as the main window does and runs script in it.
    void open(int mode, std::function<void()> script)
    {
        // Registered before the click, because the click handler does not return until the modal
        // editor is closed. The script runs in between, so it has to close the editor itself or
        // call an action that does.
        program.dialogs.expectModal(QStringLiteral("editpol"), [script](tk::Form &) { script(); });
        // Mode 1 opens the editor for a new polar; any other value opens it on the current one.
        if (mode == 1)
            w->BitBtn8Click();
        else
            w->BitBtn5Click();
        // If the editor had not opened, the script and its checks would have been skipped
        // unnoticed. This makes that a failure.
        EXPECT_TRUE(program.dialogs.allConsumed());
    }
    // Paths are relative to the program's own folder.
    bool exists(const QString &relative) const { return tk::files::exists(program.folder.file(relative)); }
    tk::StringGrid *grid() const { return editpol->StringGrid1; }
};

} // namespace

TEST_F(Editor, ModifyOpensOnTheCurrentPolarAndSavesTheTypedValues)
{
    load(QStringLiteral("Zephyr"));
    // Typed in the main sheet and not saved. The editor has to show it, which proves that it
    // copies the sheet on the screen and not the file.
    w->StringGrid1->setCell(3, 7, QStringLiteral("6.25"));
    open(0, [&] {
        EXPECT_EQ(editpol->caption(), QStringLiteral("Publish the polar Zephyr"));
        // One heading column and row plus 10 wind speeds and 20 angles. The last headings, 40nds
        // in column 10 and 176° in row 20, confirm both ends.
        EXPECT_EQ(grid()->colCount(), 11);
        EXPECT_EQ(grid()->rowCount(), 21);
        EXPECT_EQ(grid()->cells(0, 0), QStringLiteral("A\\V"));
        EXPECT_EQ(grid()->cells(10, 0), QStringLiteral("40nds"));
        EXPECT_EQ(grid()->cells(0, 20), QString::fromUtf8("176°"));
        EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("5.5"));
        EXPECT_EQ(grid()->cells(3, 7), QStringLiteral("6.25"));
        EXPECT_TRUE(grid()->editable());
        EXPECT_TRUE(editpol->BitBtn1->visible());
        EXPECT_TRUE(editpol->supprimer->visible());
        EXPECT_TRUE(editpol->renamp->visible());
        EXPECT_FALSE(editpol->GroupBox2->visible());
        EXPECT_EQ(editpol->athand->lines(),
                  QStringList({QStringLiteral("fill the spreadsheet at hand"), QStringLiteral("then save it")}));

        // Typing through the key filter: a comma is a point, a minus sign
        // and letters do not go in.
        grid()->setSelection(2, 4);
        // Traced through the filter: the minus is dropped, 7 passes, the comma becomes a point,
        // the a is dropped and 5 passes, which leaves 7.5.
        QTest::keyClicks(grid(), QStringLiteral("-7,a5"));
        EXPECT_EQ(grid()->cells(2, 4), QStringLiteral("7.5"));
        editpol->BitBtn1Click();
    });
    // The result can still be read after the closing because editpol outlives its modal showing.
    EXPECT_EQ(editpol->modalResult(), tk::ModalResult::Ok);
    EXPECT_EQ(polaireencours, QStringLiteral("Zephyr"));
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 2, 4), QByteArray("7.5"));
    // The value typed in the main sheet before the opening is saved along with the one typed in
    // the editor.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 3, 7), QByteArray("6.25"));
    EXPECT_EQ(w->StringGrid1->cells(2, 4), QStringLiteral("7.5"));
    // Publishing also updates the numeric table and not just the texts of the sheet.
    EXPECT_EQ(tablepolaire(2, 4).vitesse, 7.5);
}

TEST_F(Editor, ValuesSavedOnAWriteProtectedPolarStayOnScreenForTheNextSave)
{
    load(QStringLiteral("Zephyr"));
    const QString pl = program.folder.file(QStringLiteral("polaires/Zephyr.pl"));
    // The owner may read the file but not write it, so loading works and saving fails.
    QFile::setPermissions(pl, QFile::ReadOwner);
    open(0, [&] {
        grid()->setCell(2, 4, QStringLiteral("7.5"));
        // The message names the full path and the system's reason. The editor's button still
        // copies the values to the main window, as the checks after the opening show.
        program.dialogs.expectMessage(QStringLiteral("The polar %1 cannot be saved: Permission denied").arg(pl));
        editpol->BitBtn1Click();
    });
    // The file has kept its empty cell while the sheet and the table already hold 7.5. This
    // difference is what the next save has to settle.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 2, 4), QByteArray());
    EXPECT_EQ(w->StringGrid1->cells(2, 4), QStringLiteral("7.5"));
    EXPECT_EQ(tablepolaire(2, 4).vitesse, 7.5);
    QFile::setPermissions(pl, QFile::ReadOwner | QFile::WriteOwner);
    // Nothing is typed again between the two saves; the value comes from the main sheet.
    w->enregistrer1();
    // The earlier 5.5 is still there, so the failed save did not cost the polar its other values.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5"));
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 2, 4), QByteArray("7.5"));
}

TEST_F(Editor, TypingInACellReplacesItsTextAndEscapeRestoresIt)
{
    load(QStringLiteral("Zephyr"));
    open(0, [&] {
        grid()->setSelection(1, 1);
        // Selecting a cell is enough to open its editor. The pointer is asserted because the
        // following lines use it.
        ASSERT_NE(grid()->cellEditor(), nullptr);
        EXPECT_FALSE(grid()->cellEditor()->isHidden());
        // The whole text is selected, so the first key replaces 5.5. Without the selection the
        // typed 6.2 would be added to the old text.
        EXPECT_EQ(grid()->cellEditor()->selectedText(), QStringLiteral("5.5"));
        QTest::keyClicks(grid(), QStringLiteral("6,2a"));
        EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("6.2"));
        // Moving down keeps what was typed in the first cell and starts on the one below.
        QTest::keyClick(grid(), Qt::Key_Down);
        QTest::keyClicks(grid(), QStringLiteral("9"));
        // Escape gives back the text the cell had on entry, here none, and leaves the window open:
        // the publishing below still works.
        QTest::keyClick(grid(), Qt::Key_Escape);
        EXPECT_EQ(grid()->cells(1, 2), QString());
        editpol->BitBtn1Click();
    });
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("6.2"));
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 2), QByteArray());
}

// Calls the handler directly with single characters. It changes the key in place, and a key set to
// 0 is one that is not to be entered.
TEST_F(Editor, KeyFilter)
{
    // Digits and the point pass and the comma turns into a point. The control codes for Backspace,
    // Enter, Escape and Delete must pass too, or editing keys would stop working. Signs and E are
    // dropped, so neither a sign nor an exponent can be typed.
    const std::vector<std::pair<char16_t, char16_t>> cases = {
        {u'0', u'0'}, {u'9', u'9'}, {u'.', u'.'}, {u',', u'.'}, {8, 8},    {13, 13},  {27, 27},  {127, 127},
        {u'-', 0},    {u'+', 0},    {u' ', 0},    {u'a', 0},    {u'E', 0}, {0xE9, 0}, {0x80, 0},
    };
    for (const auto &[typed, kept] : cases) {
        QChar key(typed);
        editpol->StringGrid1KeyPress(key);
        // Printed as a number because several of the characters have no visible form.
        EXPECT_EQ(key.unicode(), kept) << int(typed);
    }
}

TEST_F(Editor, BoatPolarsCannotBeDeletedOrRenamedButACaseVariantCan)
{
    // A boat polar's name may carry a sea state after the boat's name, and the protection covers
    // it as well.
    load(QStringLiteral("Aurora rough sea"));
    open(0, [&] {
        EXPECT_FALSE(editpol->supprimer->visible());
        EXPECT_FALSE(editpol->renamp->visible());
        EXPECT_TRUE(editpol->initialiser->visible());
        // Even called directly, nothing happens to a boat polar.
        editpol->supprimerClick();
        editpol->renampClick();
        editpol->closeByUser();
    });
    // No warning was expected either, so the direct calls ended before asking anything.
    EXPECT_TRUE(exists(QStringLiteral("polaires/Aurora rough sea.pl")));

    // This name differs from the boat's in its first letter's case alone, and the protection
    // compares exactly.
    program.folder.write(QStringLiteral("polaires/aurora.pl"), polar("3"));
    // Reads the folder again so that the file just written can be picked from the list.
    listepolaires();
    load(QStringLiteral("aurora"));
    open(0, [&] {
        EXPECT_TRUE(editpol->supprimer->visible());
        EXPECT_TRUE(editpol->renamp->visible());
        editpol->closeByUser();
    });
}

TEST_F(Editor, PopupFillsTheSelectedColumnInBothShapes)
{
    open(0, [&] {
        // Only the column of the selection matters to the fill; the chosen row 9 gets the same
        // value as the others.
        grid()->setSelection(4, 9);
        editpol->N61Click();
        for (int r = 1; r <= 20; ++r)
            EXPECT_EQ(grid()->cells(4, r), QStringLiteral("5")) << r;
        // The filling starts below the heading, and the columns on both sides stay empty.
        EXPECT_EQ(grid()->cells(4, 0), QStringLiteral("16nds"));
        EXPECT_EQ(grid()->cells(3, 5), QString());
        EXPECT_EQ(grid()->cells(5, 5), QString());
        editpol->closeByUser();
    });
    open(1, [&] {
        // A new polar starts on the larger blank sheet of 40 rows, so the filling has to follow
        // the actual number of rows and not a fixed 20.
        EXPECT_EQ(grid()->rowCount(), 40);
        // Column 14 is the last of the 15, the edge of the sheet.
        grid()->setSelection(14, 2);
        editpol->N101Click();
        // Counts from row 0 on purpose: 39 matches in 40 rows mean that one row was left out, and
        // a filled heading would make it 40.
        int filled = 0;
        for (int r = 0; r < 40; ++r)
            filled += grid()->cells(14, r) == QStringLiteral("9");
        EXPECT_EQ(filled, 39);
        // The last value and column chosen stay in these two variables after the filling.
        EXPECT_EQ(editpolaire::chiffrecolonne, QStringLiteral("9"));
        EXPECT_EQ(editpolaire::colonnechoisie, 14);
        editpol->closeByUser();
    });
}

TEST_F(Editor, NewPolarAtHandIsPublishedUnderItsName)
{
    load(QStringLiteral("Zephyr"));
    open(1, [&] {
        EXPECT_EQ(editpol->caption(), QStringLiteral("publish a new polar"));
        // Nothing is chosen yet, so the sheet is locked and the publish button hidden until a
        // choice and a name are given.
        EXPECT_EQ(editpol->RadioGroup1->itemIndex(), -1);
        EXPECT_FALSE(editpol->BitBtn1->visible());
        EXPECT_FALSE(editpol->initialiser->visible());
        EXPECT_FALSE(grid()->editable());
        // Item 0 is the "At hand" choice. It unlocks the sheet and puts the headings in, such as
        // 4nds.
        editpol->RadioGroup1->setItemIndex(0);
        EXPECT_TRUE(grid()->editable());
        EXPECT_TRUE(editpol->GroupBox1->visible());
        EXPECT_EQ(grid()->cells(1, 0), QStringLiteral("4nds"));
        grid()->setCell(5, 5, QStringLiteral("8.1"));
        // The button follows the name as it changes: shown with a name, hidden again when the name
        // is emptied.
        editpol->LabeledEdit1->setText(QStringLiteral("Genoa"));
        EXPECT_TRUE(editpol->BitBtn1->visible());
        editpol->LabeledEdit1->setText({});
        EXPECT_FALSE(editpol->BitBtn1->visible());
        editpol->LabeledEdit1->setText(QStringLiteral("Genoa"));
        editpol->BitBtn1Click();
    });
    EXPECT_EQ(polaireencours, QStringLiteral("Genoa"));
    EXPECT_EQ(w->ComboBox1->findItem(QStringLiteral("Genoa")) >= 0, true);
    EXPECT_EQ(polarLine(QStringLiteral("Genoa"), 5, 5), QByteArray("8.1"));
    // Zephyr was loaded with 5.5 in this cell, so an empty one shows that the new polar takes
    // nothing from the current one.
    EXPECT_EQ(polarLine(QStringLiteral("Genoa"), 1, 1), QByteArray(""));
    // Publishing writes the export file next to the .pl, in the folder of the chosen type.
    EXPECT_TRUE(exists(QStringLiteral("polaires/ocpn/Genoa.pol")));
    // The polar current before keeps its values.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5"));
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Genoa Manual Edit"));
}

TEST_F(Editor, ExistingNameAsksToReplace)
{
    // Aurora gets a saved 2.2 that differs from every value used below. If the publishing wrote to
    // the polar that was current, that value would be lost.
    load(QStringLiteral("Aurora"));
    w->StringGrid1->setCell(1, 1, QStringLiteral("2.2"));
    w->enregistrer1();
    // The argument is the answer given to the replace question; all else is the same in both runs.
    const auto publish = [&](bool yes) {
        open(1, [&] {
            editpol->RadioGroup1->setItemIndex(0);
            grid()->setCell(1, 1, QStringLiteral("9.9"));
            // Set straight into the cell, past the key filter, so that a text which is no number
            // reaches the save.
            grid()->setCell(2, 2, QStringLiteral("abc"));
            // In capitals, to check that an existing name is found whatever its case. The question
            // shows the existing spelling, Zephyr.
            editpol->LabeledEdit1->setText(QStringLiteral("ZEPHYR"));
            program.dialogs.expectWarning(QStringLiteral("A polar file with the same name exist !, replace the polar "
                                                         "Zephyr with this one imported ?"),
                                          yes);
            editpol->BitBtn1Click();
        });
    };
    // A refusal leaves the file alone, but the main window moves to the existing polar, so the
    // sheet shows its 5.5 and no longer Aurora's 2.2.
    publish(false);
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5"));
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.5"));
    // Compared without regard to case because either spelling is accepted here.
    EXPECT_EQ(polaireencours.compare(QStringLiteral("Zephyr"), Qt::CaseInsensitive), 0);

    // The refused run made Zephyr current; loading Aurora again gives the second run the same
    // starting point.
    load(QStringLiteral("Aurora"));
    publish(true);
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("9.9"));
    // Saved as typed, not converted.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 2, 2), QByteArray("abc"));
    EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 1, 1), QByteArray("2.2"));
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("9.9"));
    // Replacing must not add a second entry that differs just in its capitals.
    EXPECT_EQ(w->ComboBox1->items().filter(QStringLiteral("zephyr"), Qt::CaseInsensitive).size(), 1);
}

TEST_F(Editor, NameThatCannotBeAFileNameIsRefused)
{
    // The first name would leave the polars folder, the second holds a backslash, and the other
    // two hold a tab and a line feed.
    const QStringList names = {QStringLiteral("../config/boat"), QStringLiteral("a\\b"), QStringLiteral("tab\there"),
                               QStringLiteral("x\ny")};
    for (const QString &name : names) {
        const QStringList before = w->ComboBox1->items();
        const QString current = polaireencours;
        open(1, [&] {
            editpol->RadioGroup1->setItemIndex(0);
            grid()->setCell(1, 1, QStringLiteral("4"));
            editpol->LabeledEdit1->setText(name);
            program.dialogs.expectMessage(
                QStringLiteral("Invalid name ! A polar name cannot hold / or \\ or control characters"));
            editpol->BitBtn1Click();
            // A refused name leaves the editor open with the typed values, so the user can correct
            // the name. The script then has to close the window itself.
            EXPECT_EQ(editpol->modalResult(), tk::ModalResult::None);
            EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("4"));
            editpol->closeByUser();
        });
        EXPECT_EQ(w->ComboBox1->items(), before) << name.toStdString();
        EXPECT_EQ(polaireencours, current);
    }
    // Joined to the polars folder, "../config/boat" would have become config/boat.pl, so that is
    // where a stray file would turn up.
    EXPECT_EQ(program.folder.read(QStringLiteral("config/boat.pl")), QByteArray());
}

TEST_F(Editor, EmptyNameOnlyCloses)
{
    // Emptied before the opening, because in this mode the name to publish is taken from the main
    // window.
    w->ComboBox1->setText({});
    const QString current = polaireencours;
    const QStringList before = w->ComboBox1->items();
    open(0, [&] {
        // On the current polar the button is shown even without a name, so the handler has to cope
        // with an empty one: it closes with Ok and saves nothing.
        EXPECT_TRUE(editpol->BitBtn1->visible());
        editpol->BitBtn1Click();
    });
    EXPECT_EQ(editpol->modalResult(), tk::ModalResult::Ok);
    EXPECT_EQ(polaireencours, current);
    EXPECT_EQ(w->ComboBox1->items(), before);
}

TEST_F(Editor, InitEmptiesTheCurrentPolarAndLeavesTheEditorOpen)
{
    load(QStringLiteral("Zephyr"));
    open(0, [&] {
        // The second argument is the answer: the first call is refused and changes nothing, the
        // second is accepted.
        program.dialogs.expectWarning(QStringLiteral("Delete all the value of this polar ?"), false);
        editpol->initialiserClick();
        EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5"));
        program.dialogs.expectWarning(QStringLiteral("Delete all the value of this polar ?"), true);
        editpol->initialiserClick();
        // The file is emptied at once, while the editor is still open and before anything is
        // published.
        EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray(""));
        EXPECT_EQ(w->StringGrid1->cells(1, 1), QString());
        // The editor falls back to the blank sheet of 15 columns and 40 rows, without headings.
        EXPECT_EQ(grid()->colCount(), 15);
        EXPECT_EQ(grid()->rowCount(), 40);
        EXPECT_EQ(grid()->cells(1, 0), QString());
        EXPECT_EQ(editpol->modalResult(), tk::ModalResult::None);
        editpol->closeByUser();
    });
}

TEST_F(Editor, DeleteRemovesThePlAndTheChosenExportOnlyAndLoadsTheFirstPolar)
{
    load(QStringLiteral("Zephyr"));
    open(0, [&] {
        program.dialogs.expectWarning(QStringLiteral("Delete this polar ?"), false);
        editpol->supprimerClick();
        EXPECT_TRUE(exists(QStringLiteral("polaires/Zephyr.pl")));
        program.dialogs.expectWarning(QStringLiteral("Delete this polar ?"), true);
        // Once confirmed, the deletion closes the editor, which is why the script has no closing
        // of its own.
        editpol->supprimerClick();
    });
    EXPECT_FALSE(exists(QStringLiteral("polaires/Zephyr.pl")));
    EXPECT_FALSE(exists(QStringLiteral("polaires/ocpn/Zephyr.pol")));
    // Exports of the types not chosen at the moment stay on the disk.
    EXPECT_TRUE(exists(QStringLiteral("polaires/maxs/Zephyr.pol")));
    EXPECT_EQ(w->ComboBox1->findItem(QStringLiteral("Zephyr")), -1);
    // The deleted polar was the current one, so the first of the list takes its place and the name
    // and the list must agree on it.
    EXPECT_EQ(polaireencours, w->ComboBox1->itemText(0));
    EXPECT_EQ(w->ComboBox1->text(), polaireencours);
}

TEST_F(Editor, RenameMovesTheFilesOnlyWhenThePromptSaysOk)
{
    load(QStringLiteral("Zephyr"));
    // Prepares the answer to the name prompt before renampClick opens it. The inner lambda copies
    // name and ok, because it runs after this call has returned and its parameters are gone.
    const auto prompt = [&](const QString &name, bool ok) {
        program.dialogs.expectModal(QStringLiteral("renampol"), [=](tk::Form &f) {
            renam::renampol->nname->setText(name);
            if (ok)
                renam::renampol->Button1Click();
            else
                f.closeByUser();
        });
    };
    open(0, [&] {
        // A cancelled prompt and an empty name with OK both end without any change or message.
        prompt(QStringLiteral("Breeze"), false);
        editpol->renampClick();
        prompt(QString(), true);
        editpol->renampClick();
        EXPECT_EQ(editpol->modalResult(), tk::ModalResult::None);
        EXPECT_TRUE(exists(QStringLiteral("polaires/Zephyr.pl")));
        // The rename applies the same name rule as the publishing, with the same message.
        prompt(QStringLiteral("../Breeze"), true);
        program.dialogs.expectMessage(
            QStringLiteral("Invalid name ! A polar name cannot hold / or \\ or control characters"));
        editpol->renampClick();
        EXPECT_TRUE(exists(QStringLiteral("polaires/Zephyr.pl")));
        // An accepted rename closes the editor, so nothing follows it in the script.
        prompt(QStringLiteral("Breeze"), true);
        editpol->renampClick();
    });
    EXPECT_FALSE(exists(QStringLiteral("polaires/Zephyr.pl")));
    EXPECT_TRUE(exists(QStringLiteral("polaires/Breeze.pl")));
    EXPECT_TRUE(exists(QStringLiteral("polaires/ocpn/Breeze.pol")));
    EXPECT_EQ(w->ComboBox1->findItem(QStringLiteral("Zephyr")), -1);
    EXPECT_GE(w->ComboBox1->findItem(QStringLiteral("Breeze")), 0);
    EXPECT_EQ(polaireencours, QStringLiteral("Breeze"));
    // The renamed polar stays loaded with its values.
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.5"));
}

TEST_F(Editor, ClickOnTheSpreadsheetOpensTheEditorOnTheCurrentPolar)
{
    load(QStringLiteral("Zephyr"));
    // The sheet must be enabled for its click to open the editor.
    w->StringGrid1->setEnabled(true);
    // Registered here and not through open(), since that helper opens the editor with the main
    // window's buttons.
    program.dialogs.expectModal(QStringLiteral("editpol"), [](tk::Form &f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Publish the polar Zephyr"));
        f.closeByUser();
    });
    w->StringGrid1->onClick();
    EXPECT_TRUE(program.dialogs.allConsumed());
}

TEST_F(Editor, EveryOpeningOnTheCurrentPolarCanBeTypedIn)
{
    load(QStringLiteral("Zephyr"));
    // A second opening would show any locked state left behind by the first closing.
    for (int k = 0; k < 2; ++k) {
        open(0, [&] {
            EXPECT_TRUE(grid()->editable()) << k;
            EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("5.5"));
            editpol->closeByUser();
        });
    }
    // A closing through the close box publishes nothing.
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5"));
}

namespace {

// Shows the editor as a user has it on the screen and clicks a cell; the
// cell editor then has the keyboard focus.
// Shows a window and makes it the active one, as a window manager does
// (the offscreen platform keeps a hidden window its focus window: another
// window takes it first).
void showActive(tk::Form &form)
{
    {
        // Lives just in this block, so it is gone again before the form is shown.
        QWidget other;
        other.show();
        other.activateWindow();
        // In a helper, ASSERT leaves the helper alone; the calling test goes on and fails at its
        // own focus checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The click is what puts the cell editor in place with the focus, so the form has to be the active
// window first.
void showAndClick(tk::Form &form, tk::StringGrid *grid, int col, int row)
{
    showActive(form);
    // Cells are one pixel further apart than their size, for the grid line. With a width of 60,
    // column 3 is centred on 3 * 61 + 30 = 213. This holds for default sizes and an unscrolled
    // grid.
    const QPoint centre(col * (grid->defaultColWidth() + 1) + grid->defaultColWidth() / 2,
                        row * (grid->defaultRowHeight() + 1) + grid->defaultRowHeight() / 2);
    QTest::mouseClick(grid, Qt::LeftButton, {}, centre);
}

// Where a key typed now goes: the widget with the focus, or the window.
QWidget *keyTarget(QWidget *window)
{
    // Without a focus widget the window itself gets the key, as it would on the screen.
    QWidget *f = QApplication::focusWidget();
    return f ? f : window;
}

} // namespace

// Sends keys that are no cell input and checks after each one that the editor is still open and
// modal, and that the cell has kept its text and the focus. One sheet serves all cases, so damage
// by one key would show in the next.
TEST_F(Editor, KeysTheCellEditorDoesNotTakeLeaveTheWindowAndTheCell)
{
    struct Case {
        const char *name;
        Qt::Key key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
        // Opens the popup menu and leaves it with Escape before the key is sent, since a menu
        // takes the keyboard and has to give it back to the cell.
        bool popupFirst;
    };
    const std::vector<Case> cases = {
        {"F5", Qt::Key_F5, "", Qt::NoModifier, false},
        {"F1", Qt::Key_F1, "", Qt::NoModifier, false},
        {"Alt alone", Qt::Key_Alt, "", Qt::AltModifier, false},
        {"Ctrl alone", Qt::Key_Control, "", Qt::ControlModifier, false},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, false},
        {"Alt+F", Qt::Key_F, "f", Qt::AltModifier, false},
        {"Alt+F4", Qt::Key_F4, "", Qt::AltModifier, false},
        {"Ctrl+Q", Qt::Key_Q, "\x11", Qt::ControlModifier, false},
        {"Page Down", Qt::Key_PageDown, "", Qt::NoModifier, false},
        {"Escape after the menu", Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
        {"Alt+F4 after the menu", Qt::Key_F4, "", Qt::AltModifier, true},
        {"F5 after the menu", Qt::Key_F5, "", Qt::NoModifier, true},
    };
    load(QStringLiteral("Zephyr"));
    w->StringGrid1->setCell(3, 7, QStringLiteral("6.25"));
    open(0, [&] {
        showAndClick(*editpol, grid(), 3, 7);
        // Confirms that the computed click position hit the intended cell.
        ASSERT_EQ(grid()->col(), 3);
        ASSERT_EQ(grid()->row(), 7);
        for (const Case &c : cases) {
            if (c.popupFirst) {
                grid()->popupMenu()->popup(grid()->mapToGlobal(QPoint(200, 170)));
                // Windows appear and vanish through the event loop, so both steps wait for the
                // menu instead of assuming its state.
                ASSERT_TRUE(QTest::qWaitFor([&] { return grid()->popupMenu()->isVisible(); })) << c.name;
                QTest::keyClick(grid()->popupMenu(), Qt::Key_Escape);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !grid()->popupMenu()->isVisible(); })) << c.name;
                editpol->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(editpol)) << c.name;
            }
            // Sends the case's own text with the key, which the simpler keyClick does not allow;
            // Ctrl+Q, for example, carries the control character 11.
            QTest::sendKeyEvent(QTest::Click, keyTarget(editpol), c.key, QString::fromLatin1(c.text), c.modifiers);
            // Lets queued events run, so that a delayed closing or change of focus is seen by the
            // checks.
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), grid()->cellEditor()) << c.name;
            EXPECT_TRUE(editpol->isVisible()) << c.name;
            EXPECT_TRUE(editpol->isShowingModal()) << c.name;
            EXPECT_EQ(grid()->cells(3, 7), QStringLiteral("6.25")) << c.name;
            EXPECT_FALSE(grid()->cellEditor()->isHidden()) << c.name;
            EXPECT_EQ(grid()->cellEditor()->text(), QStringLiteral("6.25")) << c.name;
        }
        // The cell still takes what is typed.
        QTest::keyClicks(keyTarget(editpol), QStringLiteral("7"));
        // The 7 replaces 6.25 completely, so the text was still selected after all those keys.
        EXPECT_EQ(grid()->cells(3, 7), QStringLiteral("7"));
        editpol->BitBtn1Click();
    });
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 3, 7), QByteArray("7"));
}

TEST_F(Editor, AnEditableGridTakesTheFirstKeyTypedIntoItsCell)
{
    // Each way the grid becomes editable on the screen: the editor opened on
    // the current polar (its first and a later opening), and the choice "At
    // hand" of a new polar.
    load(QStringLiteral("Zephyr"));
    // Openings 0 and 1 use the current polar, the third a new one.
    for (int opening = 0; opening < 3; ++opening) {
        const int mode = opening < 2 ? 0 : 1;
        open(mode, [&] {
            showActive(*editpol);
            if (mode == 1) {
                // Before the choice the sheet is locked, so its cell editor either does not exist
                // yet or is hidden.
                EXPECT_TRUE(grid()->cellEditor() == nullptr || grid()->cellEditor()->isHidden());
                editpol->RadioGroup1->setItemIndex(0);
            }
            ASSERT_TRUE(grid()->editable());
            EXPECT_FALSE(grid()->cellEditor()->isHidden()) << opening;
            // The focus has to be in the cell without a click, otherwise the first key typed would
            // be lost.
            EXPECT_EQ(QApplication::focusWidget(), grid()->cellEditor()) << opening;
            QTest::keyClicks(keyTarget(editpol), QStringLiteral("8"));
            // Down must keep the 8 and move to row 2 of the same column.
            QTest::keyClick(keyTarget(editpol), Qt::Key_Down);
            EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("8")) << opening;
            EXPECT_EQ(grid()->row(), 2) << opening;
            // Focus taken by a button and given back by a click on a cell.
            editpol->initialiser->setFocus();
            // The steps are 61 pixels per column and 24 per row, so the click at 152, 84 falls in
            // column 2, row 3.
            QTest::mouseClick(grid(), Qt::LeftButton, {}, QPoint(61 * 2 + 30, 24 * 3 + 12));
            EXPECT_EQ(QApplication::focusWidget(), grid()->cellEditor()) << opening;
            QTest::keyClicks(keyTarget(editpol), QStringLiteral("5"));
            EXPECT_EQ(grid()->cells(2, 3), QStringLiteral("5")) << opening;
            editpol->closeByUser();
        });
        // The next opening starts again on the first cell.
        grid()->setSelection(1, 1);
    }
}

TEST_F(Editor, TabLeavesTheGridForTheButtonsAndBack)
{
    load(QStringLiteral("Zephyr"));
    open(0, [&] {
        showActive(*editpol);
        ASSERT_EQ(QApplication::focusWidget(), grid()->cellEditor());
        // Tab goes round the window's controls back to the cell; Shift+Tab
        // goes back from it.
        std::vector<QWidget *> seen;
        // The first pass always runs, so seen is never empty afterwards. The limit of 12 ends the
        // loop if Tab does not come back to the cell.
        for (int k = 0; k < 12 && (seen.empty() || seen.back() != grid()->cellEditor()); ++k) {
            QTest::keyClick(keyTarget(editpol), Qt::Key_Tab);
            seen.push_back(QApplication::focusWidget());
        }
        // Passing the publish button shows that Tab really left the grid and did not just stay in
        // the cell.
        EXPECT_NE(std::find(seen.begin(), seen.end(), editpol->BitBtn1), seen.end());
        EXPECT_EQ(seen.back(), grid()->cellEditor());
        QTest::keyClick(keyTarget(editpol), Qt::Key_Backtab, Qt::ShiftModifier);
        // renamp comes directly before the grid in the tab order, so one step back and one forward
        // end in the cell again.
        EXPECT_EQ(QApplication::focusWidget(), editpol->renamp);
        QTest::keyClick(keyTarget(editpol), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), grid()->cellEditor());
        // After the round trip the cell still takes typing and the new text replaces the old.
        QTest::keyClicks(keyTarget(editpol), QStringLiteral("6"));
        EXPECT_EQ(grid()->cells(1, 1), QStringLiteral("6"));
        editpol->closeByUser();
    });
}
