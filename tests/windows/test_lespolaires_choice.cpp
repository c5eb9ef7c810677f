// The polar choice: the list, the sea states, the boat marker and the rename.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/renam.h"
#include "support/recording.h"
#include "toolkit/model/files.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lespolaires;
using configurerleport::confport;
using renam::renampol;

namespace {

// Mistral brings the list to six entries, the number the tests below count on. Each test starts in
// Manual Edit with Aurora as the current polar.
class Choice : public testenv::ManualEdit {
protected:
    // Cell (1, 1) tells the polars apart: 7.7 is Mistral's value and 5.5 is Zephyr's, so reading
    // that one cell shows which polar was loaded.
    void addFiles() override { program.folder.write(QStringLiteral("polaires/Mistral.pl"), polar("7.7")); }
    // The user picks an entry in the drop-down list.
    void pick(const QString &name)
    {
        // The entry is looked up by name because its index changes: each load moves the loaded
        // polar to the top.
        const int i = w->ComboBox1->findItem(name);
        // A failed ASSERT leaves only this helper; the calling test goes on, so the name is
        // printed to make the first failure clear.
        ASSERT_GE(i, 0) << name.toStdString();
        w->ComboBox1->setCurrentIndex(i);
        // Qt sends activated for a user's choice only, not for setCurrentIndex, so the helper
        // emits it by hand. The index has to be set first, as the slot runs during the emit.
        emit w->ComboBox1->activated(i);
    }
    // "Rename" on the list's text, highlighted, answered Yes and given a new name.
    void rename(const QString &text, const QString &nouveau, bool copy = false)
    {
        // The answers must be queued before the click, because Rename1Click opens its boxes while
        // it runs.
        announceRename(text, nouveau, copy);
        w->Rename1Click();
    }
    // Only prepares the rename and leaves the click to the caller, so that a test can queue one
    // more box before the click, as the refused names below do.
    void announceRename(const QString &text, const QString &nouveau, bool copy = false)
    {
        w->ComboBox1->setText(text);
        // Rename works on highlighted text. Setting the text drops the selection, so selectAll has
        // to come second; without it the click would only say "No file selected !".
        w->ComboBox1->lineEdit()->selectAll();
        // The boxes are announced in the order in which they open: the question, then the prompt
        // for the new name.
        program.dialogs.expectWarning(QStringLiteral("Rename this file ?"), true);
        // The lambda runs later, inside Rename1Click, when this function has returned. It
        // therefore copies nouveau and copy; references to the parameters would dangle by then.
        program.dialogs.expectModal(QStringLiteral("renampol"), [=](tk::Form &) {
            renampol->nname->setText(nouveau);
            // Set for true and for false alike, so that a tick left by an earlier rename does not
            // decide this one.
            renampol->CheckBox1->setChecked(copy);
            renampol->Button1Click();
        });
    }
    // The order matters to the callers: the first entry is the polar loaded last.
    QStringList entries() const { return w->ComboBox1->items(); }
};

} // namespace

TEST_F(Choice, PickSavesThePreviousPolarLoadsTheChosenAndMovesItUp)
{
    ASSERT_EQ(polaireencours, QStringLiteral("Aurora"));
    // The edit is left unsaved on purpose. Picking Zephyr has to write 4.4 under Aurora before
    // Zephyr's values replace it in the grid.
    w->StringGrid1->setCell(1, 1, QStringLiteral("4.4"));
    pick(QStringLiteral("Zephyr"));
    EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 1, 1), QByteArray("4.4"));
    EXPECT_EQ(polaireencours, QStringLiteral("Zephyr"));
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.5"));
    // A load fills two places, the grid's text and the numeric table, and both must hold the new
    // value.
    EXPECT_EQ(tablepolaire(1, 1).vitesse, 5.5);
    EXPECT_EQ(entries().first(), QStringLiteral("Zephyr"));
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Zephyr Manual Edit"));
    EXPECT_EQ(w->nompolaire->caption(), QStringLiteral("Polar of Zephyr"));
    EXPECT_FALSE(w->Image1->visible());
    // Image1 and Rename1 are opposites: an ordinary polar such as Zephyr offers the rename and
    // hides the image, one of the boat's polars does the reverse.
    EXPECT_TRUE(w->Rename1->isVisible());

    pick(QStringLiteral("Aurora rough sea"));
    // The latest choice comes first and the one before it second, so a pick moves an entry up
    // without disturbing the order of the others at the top.
    EXPECT_EQ(entries().mid(0, 2), QStringList({QStringLiteral("Aurora rough sea"), QStringLiteral("Zephyr")}));
    EXPECT_TRUE(w->Image1->visible());
    EXPECT_FALSE(w->Rename1->isVisible());
    // The first entry is the polar chosen last.
    w->RadioGroup2->setItemIndex(1);
    // Switching to mode 1 keeps the sea state polar picked last and does not fall back to plain
    // Aurora.
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora rough sea"));
}

TEST_F(Choice, LoadedPolarIsTheFirstEntryWhicheverWayItsNameCame)
{
    // The field how only labels failures. The cases share one program and run in order, so each
    // starts from the polar the one before it loaded.
    struct Case {
        const char *how;
        QString polar;
        std::function<void()> load;
    };
    const std::vector<Case> cases = {
        {"chosen by the user", QStringLiteral("Mistral"), [this] { pick(QStringLiteral("Mistral")); }},
        {"text set by code", QStringLiteral("Zephyr"),
         [this] {
             // Setting the text loads nothing by itself; BitBtn2Click does the load.
             w->ComboBox1->setText(QStringLiteral("Zephyr"));
             w->BitBtn2Click();
         }},
        {"sea state", QStringLiteral("Aurora roughest sea"), [this] { w->RadioGroup1->setItemIndex(3); }},
        {"text by code while another entry is selected", QStringLiteral("Aurora"),
         [this] {
             // Mistral becomes the selected entry, then the text says Aurora. The load has to
             // follow the text, not the selected index.
             pick(QStringLiteral("Mistral"));
             w->ComboBox1->setText(QStringLiteral("Aurora"));
             w->BitBtn2Click();
         }},
    };
    for (const Case &c : cases) {
        c.load();
        EXPECT_EQ(polaireencours, c.polar) << c.how;
        EXPECT_EQ(entries().first(), c.polar) << c.how;
        EXPECT_EQ(w->ComboBox1->text(), c.polar) << c.how;
        // The loaded entry is moved, not added: inserting it at the top without taking out the old
        // one would give seven.
        EXPECT_EQ(entries().size(), 6) << c.how;
    }
}

TEST_F(Choice, NamesDifferingOnlyInCaseKeepTheirOwnFiles)
{
    // Two polars whose names differ only in case, as this file system allows.
    confport->RadioGroup4->setItemIndex(1); // MaxSea
    // The two files hold different values, 6.6 for B and 4.4 for b, so the grid shows which
    // spelling was opened.
    program.folder.write(QStringLiteral("polaires/B rough sea.pl"), polar("6.6"));
    program.folder.write(QStringLiteral("polaires/b rough sea.pl"), polar("4.4"));
    // B's export and its copy hold plain words instead of polar data, so that a write to the wrong
    // file shows at once.
    program.folder.write(QStringLiteral("polaires/maxs/B rough sea.pol"), "B's export");
    program.folder.mkdir(QStringLiteral("sendto"));
    program.folder.write(QStringLiteral("sendto/B rough sea.pol"), "B's copy");
    // The caption of Label1 is the folder that receives the copies, and CheckBox1 turns the
    // copying on.
    confport->Label1->setCaption(program.folder.file(QStringLiteral("sendto")));
    confport->CheckBox1->setChecked(true);
    // The files were written after the program had started, so the list has to be read again
    // before it can offer them.
    listepolaires();

    // The load of one writes its own files and leaves the other's alone.
    w->ComboBox1->setText(QStringLiteral("b rough sea"));
    w->BitBtn2Click();
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("4.4"));
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/maxs/B rough sea.pol")), QByteArray("B's export"));
    EXPECT_EQ(program.folder.read(QStringLiteral("sendto/B rough sea.pol")), QByteArray("B's copy"));
    // The tabs on both sides make sure that 4.4 is a whole cell of a freshly written export and
    // not part of a longer number.
    EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/maxs/b rough sea.pol")).contains("\t4.4\t"));
    EXPECT_TRUE(program.folder.read(QStringLiteral("sendto/b rough sea.pol")).contains("\t4.4\t"));

    // Renaming one moves its own files only.
    program.folder.write(QStringLiteral("polaires/maxs/b rough sea.pol"), "b's export");
    // With b's own copy gone and the copy box ticked, the rename finds only B's copy in the
    // folder. It must leave that one alone although the names match but for case.
    QFile::remove(program.folder.file(QStringLiteral("sendto/b rough sea.pol")));
    rename(QStringLiteral("b rough sea"), QStringLiteral("Storm"), true);
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Storm.pl")));
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/B rough sea.pl")), polar("6.6"));
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/maxs/B rough sea.pol")), QByteArray("B's export"));
    EXPECT_EQ(program.folder.read(QStringLiteral("sendto/B rough sea.pol")), QByteArray("B's copy"));
    // The export was moved, so nothing stays behind under the old spelling.
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/maxs/b rough sea.pol")));

    // A name with no file of its exact spelling still finds the one that
    // differs only in case, and its export with it; nothing new is made.
    QFile::remove(program.folder.file(QStringLiteral("polaires/Storm.pl")));
    QFile::remove(program.folder.file(QStringLiteral("polaires/maxs/Storm.pol")));
    QFile::remove(program.folder.file(QStringLiteral("sendto/Storm.pol")));
    // The name is set directly, past the list, and matches no file exactly. With Storm's files
    // removed, "B rough sea" is the one polar that differs from it only in case.
    polaireencours = QStringLiteral("b ROUGH sea");
    w->lire1();
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("6.6"));
    w->enregistrer1();
    EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/maxs/B rough sea.pol")).contains("\t6.6\t"));
    // The pattern is in small letters and still has to list the capital B file, so the listing
    // ignores case. An export made under another spelling would appear here as a second name.
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires/maxs")), QStringLiteral("b rough sea.pol")),
              QStringList{QStringLiteral("B rough sea.pol")});
}

TEST(BoatPolars, ExactlyTheFourNames)
{
    // The name is a global that both functions read, so the test needs no window, only this
    // assignment.
    nomdubateau = QStringLiteral("B");
    // The match is exact: a different case, a part of a name or one trailing blank is enough to
    // make it false.
    const std::vector<std::pair<const char *, bool>> cases = {
        {"B", true},       {"B quiet sea", true},  {"B rough sea", true}, {"B roughest sea", true},
        {"b", false},      {"B Quiet sea", false}, {"B rough", false},    {"B roughest sea ", false},
        {"Zephyr", false},
    };
    for (const auto &[name, boat] : cases)
        EXPECT_EQ(estpolairedubateau(QString::fromLatin1(name)), boat) << name;
    EXPECT_EQ(nompolairemer(3), QStringLiteral("B roughest sea"));
    // Index -1 means that no sea state is chosen and gives an empty name, not one of the four.
    EXPECT_EQ(nompolairemer(-1), QString());
    // The global outlives the test, so it is emptied for the tests that run after this one.
    nomdubateau.clear();
}

TEST_F(Choice, SeaStateLoadsItsPolar)
{
    w->RadioGroup2->setItemIndex(0);
    // Changing the index is enough: the group runs its own handler, and no click is simulated.
    w->RadioGroup1->setItemIndex(3);
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora roughest sea"));
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Aurora roughest sea Full auto"));
    EXPECT_TRUE(w->Image1->visible());

    // No sea state chosen: the list's text stays and is loaded.
    w->RadioGroup1->setItemIndex(-1);
    w->ComboBox1->setText(QStringLiteral("Zephyr"));
    // The handler is called by hand because neither the cleared index nor the new text would load
    // Zephyr.
    w->RadioGroup1Click();
    EXPECT_EQ(polaireencours, QStringLiteral("Zephyr"));
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.5"));
}

TEST_F(Choice, LoadInConfirmationModeEndsTheCaptionWithTwoBlanks)
{
    w->RadioGroup2->setItemIndex(2);
    w->ComboBox1->setText(QStringLiteral("Mistral"));
    w->BitBtn2Click();
    // The two blanks stand between "with" and "confirmation". The comparison is exact, so tidying
    // the caption to one blank breaks it.
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Mistral Auto with  confirmation"));
    // Loading a name with no file writes the values shown under it.
    w->ComboBox1->setText(QStringLiteral("Sirocco"));
    w->BitBtn2Click();
    // 7.7 is Mistral's value, still in the grid from the load above.
    EXPECT_EQ(polarLine(QStringLiteral("Sirocco"), 1, 1), QByteArray("7.7"));
    // An empty text loads nothing.
    w->ComboBox1->setText(QString());
    w->BitBtn2Click();
    // The current polar stays Sirocco, so an empty text does not clear the name either.
    EXPECT_EQ(polaireencours, QStringLiteral("Sirocco"));
}

TEST_F(Choice, TypedKeysNeverReachTheList)
{
    w->ComboBox1->setText(QStringLiteral("Zephyr"));
    QLineEdit *edit = w->ComboBox1->lineEdit();
    // The clipboard is filled so that Ctrl+V has something to insert; with an empty one the paste
    // check would pass whatever the list did.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(edit, QStringLiteral("abc 1"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Delete removes the character to the right of the cursor, so the cursor goes to the start. At
    // the end the key would have no effect in any case.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->ComboBox1->text(), QStringLiteral("Zephyr"));
    // The text already says Zephyr, yet Aurora is still current: a text set by code waits for an
    // explicit load.
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));
}

TEST_F(Choice, RenameAsksOnlyInManualEditForAPolarNotTheBoats)
{
    // Nothing highlighted: said in every mode.
    for (int mode : {0, 3}) {
        // Modes 0 and 3 are Full auto and Manual Edit. The message appears in both, so the
        // highlight is checked before the mode.
        w->RadioGroup2->setItemIndex(mode);
        w->ComboBox1->setText(QStringLiteral("Zephyr"));
        program.dialogs.expectMessage(QStringLiteral("No file selected !"));
        w->Rename1Click();
    }
    // Full auto with a highlight: nothing at all.
    w->RadioGroup2->setItemIndex(0);
    w->ComboBox1->setText(QStringLiteral("Zephyr"));
    w->ComboBox1->lineEdit()->selectAll();
    // No box is announced for this click, so one that opened would fail the test.
    w->Rename1Click();
    // Manual Edit, answered No: nothing.
    w->RadioGroup2->setItemIndex(3);
    w->ComboBox1->setText(QStringLiteral("Zephyr"));
    w->ComboBox1->lineEdit()->selectAll();
    program.dialogs.expectWarning(QStringLiteral("Rename this file ?"), false);
    w->Rename1Click();
    // One of the boat's polars: the question, then nothing.
    w->ComboBox1->setText(QStringLiteral("Aurora rough sea"));
    w->ComboBox1->lineEdit()->selectAll();
    // The answer is Yes but no prompt is announced: the boat's polars are turned away after the
    // question, not before it.
    program.dialogs.expectWarning(QStringLiteral("Rename this file ?"), true);
    w->Rename1Click();
    // Each announced box must really have opened; otherwise a click that did nothing would pass.
    EXPECT_TRUE(program.dialogs.allConsumed());
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Zephyr.pl")));
    EXPECT_TRUE(entries().contains(QStringLiteral("Zephyr")));
}

TEST_F(Choice, RenameMovesThePolarsFilesAndLoadsIt)
{
    program.folder.write(QStringLiteral("polaires/ocpn/Zephyr.pol"), "export");
    pick(QStringLiteral("Zephyr"));
    rename(QStringLiteral("Zephyr"), QStringLiteral("Breeze"));
    EXPECT_FALSE(entries().contains(QStringLiteral("Zephyr")));
    // The rename puts Breeze in the list and the load that follows moves it to the top; together
    // they must leave a single entry.
    EXPECT_EQ(entries().count(QStringLiteral("Breeze")), 1);
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Zephyr.pl")));
    EXPECT_EQ(polarLine(QStringLiteral("Breeze"), 1, 1), QByteArray("5.5"));
    // The export goes with it (and the load writes it anew).
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/ocpn/Breeze.pol")));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/ocpn/Zephyr.pol")));
    EXPECT_EQ(polaireencours, QStringLiteral("Breeze"));
    // The current polar and the displayed polar are separate globals, and both have to take the
    // new name.
    EXPECT_EQ(polaireaffichee, QStringLiteral("Breeze"));
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Breeze Manual Edit"));
}

TEST_F(Choice, AChoiceFromTheListLeavesItsTextSelectedForRename)
{
    pick(QStringLiteral("Zephyr"));
    EXPECT_EQ(w->ComboBox1->lineEdit()->selectedText(), QStringLiteral("Zephyr"));
    // "Rename" right after the choice asks, with no "No file selected !".
    program.dialogs.expectWarning(QStringLiteral("Rename this file ?"), true);
    // The boxes are queued by hand because announceRename would select the text itself and hide
    // what is tested here, the selection left by the choice.
    program.dialogs.expectModal(QStringLiteral("renampol"), [](tk::Form &) {
        renampol->nname->setText(QStringLiteral("Breeze"));
        renampol->Button1Click();
    });
    w->Rename1Click();
    EXPECT_TRUE(program.dialogs.allConsumed());
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Breeze.pl")));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Zephyr.pl")));
}

TEST_F(Choice, RenameActsOnTheRenamedEntryNotTheSelectedOne)
{
    // Mistral is now the selected entry while rename() puts Zephyr in the text, so an action on
    // the selected index would rename the wrong polar.
    pick(QStringLiteral("Mistral"));
    // The text names another polar than the entry chosen (set by code).
    rename(QStringLiteral("Zephyr"), QStringLiteral("Breeze"));
    EXPECT_TRUE(entries().contains(QStringLiteral("Mistral")));
    EXPECT_FALSE(entries().contains(QStringLiteral("Zephyr")));
    EXPECT_TRUE(entries().contains(QStringLiteral("Breeze")));
    // One name went out and one came in, so the count is still six.
    EXPECT_EQ(entries().size(), 6);
}

TEST_F(Choice, RenameOntoAnExistingNameReplacesNothing)
{
    // The second spelling has no file of its own but still counts as taken, because names are
    // compared without regard to case.
    for (const char *taken : {"Mistral", "MISTRAL"}) {
        rename(QStringLiteral("Zephyr"), QString::fromLatin1(taken));
        EXPECT_EQ(polarLine(QStringLiteral("Mistral"), 1, 1), QByteArray("7.7")) << taken;
        EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("5.5")) << taken;
        EXPECT_EQ(entries().filter(QStringLiteral("mistral"), Qt::CaseInsensitive).size(), 1) << taken;
        EXPECT_TRUE(entries().contains(QStringLiteral("Zephyr"))) << taken << ": its file is still there";
        // The files stay as they were, but the load goes on under the name given, so the grid
        // shows Mistral's 7.7. MISTRAL reaches the same file through the search that ignores case.
        EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("7.7")) << taken;
    }
}

TEST_F(Choice, RenameRefusesANameThatIsNoFileName)
{
    // Both separators would turn the name into a path. The tab and 0x7f are control characters
    // from the two ends of the ASCII range.
    for (const QString &bad :
         {QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("a\tb"), QStringLiteral("a\x7f")}) {
        const QStringList before = entries();
        // announceRename is used without the click because a third box, the refusal, has to be
        // queued behind the prompt.
        announceRename(QStringLiteral("Zephyr"), bad);
        program.dialogs.expectMessage(
            QStringLiteral("Invalid name ! A polar name cannot hold / or \\ or control characters"));
        w->Rename1Click();
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(w->ComboBox1->text(), QStringLiteral("Zephyr"));
        // A refused name ends the action before any load, so Aurora stays current although the
        // list's text says Zephyr.
        EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));
        EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Zephyr.pl")));
    }
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 6);
}

TEST_F(Choice, RenameTakesTheSendToCopyWhenAsked)
{
    program.folder.mkdir(QStringLiteral("sendto"));
    program.folder.write(QStringLiteral("sendto/Zephyr.pol"), "copy");
    // Both copies hold the same word, so its presence afterwards tells an old copy from one
    // written by a load.
    program.folder.write(QStringLiteral("sendto/Mistral.pol"), "copy");
    confport->Label1->setCaption(program.folder.file(QStringLiteral("sendto")));
    confport->CheckBox1->setChecked(true);
    rename(QStringLiteral("Zephyr"), QStringLiteral("Breeze"), true);
    // These values are read after the prompt has closed; the form keeps the state of its controls
    // between showings.
    EXPECT_TRUE(renampol->CheckBox1->visible());
    EXPECT_EQ(renampol->CheckBox1->caption(),
              QStringLiteral("Rename also the polar in ") + program.folder.file(QStringLiteral("sendto")));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("sendto/Breeze.pol")));
    rename(QStringLiteral("Mistral"), QStringLiteral("Bora"), false);
    // The old copy stays; the load of Bora sends a fresh copy of its own.
    EXPECT_EQ(program.folder.read(QStringLiteral("sendto/Mistral.pol")), QByteArray("copy"));
    // Had the old copy been moved in spite of the answer, Bora's file would hold the word "copy".
    EXPECT_NE(program.folder.read(QStringLiteral("sendto/Bora.pol")), QByteArray("copy"));
}

TEST(RenamePrompt, PreparesItselfAndOffersOkOnlyWithAName)
{
    testenv::Program program;
    program.create();
    polaireaffichee = QStringLiteral("Zephyr");
    // The flag starts at 1 so that the 0 read inside the prompt proves that the showing resets it.
    renam::renomok = 1;
    program.dialogs.expectModal(QStringLiteral("renampol"), [](tk::Form &f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Rename the polar Zephyr"));
        EXPECT_EQ(renam::renomok, 0);
        EXPECT_FALSE(renampol->CheckBox1->visible());
        EXPECT_FALSE(renampol->Button1->visible());
        // The button follows each change of the text: it appears with the first character and goes
        // again when the field is emptied.
        renampol->nname->setText(QStringLiteral("B"));
        EXPECT_TRUE(renampol->Button1->visible());
        renampol->nname->setText(QString());
        EXPECT_FALSE(renampol->Button1->visible());
        renampol->nname->setText(QStringLiteral("Breeze"));
        // Closed with its close box.
    });
    renampol->showModal();
    // A name had been typed, yet closing without OK leaves the flag at 0, so a caller must go by
    // the flag and not by the text.
    EXPECT_EQ(renam::renomok, 0);

    program.dialogs.expectModal(QStringLiteral("renampol"), [](tk::Form &) {
        // The field keeps the name from the first showing, so the button is there from the start.
        EXPECT_EQ(renampol->nname->text(), QStringLiteral("Breeze"));
        EXPECT_TRUE(renampol->Button1->visible());
        renampol->Button1Click();
    });
    // OK is reported twice, by the modal result and by the flag.
    EXPECT_EQ(renampol->showModal(), tk::ModalResult::Ok);
    EXPECT_EQ(renam::renomok, 1);
}
