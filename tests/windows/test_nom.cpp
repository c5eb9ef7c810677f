// The boat-name dialog, and the whole first start driven as a new user would.

#include "comport/comcombobox.h"
#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/nom.h"
#include "support/program.h"
#include "support/pty.h"
#include "toolkit/model/files.h"

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;
using nom::nomboat;

namespace {

// What the tests expect of a polar with no value in it. Handing polarFile() a cell, as in {{{1,
// 1}, "6.5"}}, gives the same file with that one value filled in.
const QByteArray emptyPolar = testenv::polarFile();

// Each suffix starts with its own space, so joining it to "Aurora" gives "Aurora quiet sea". The
// empty first one stands for the boat's own polar, and a test below tells it apart by *suffix
// being zero.
const char *const seaStates[] = {"", " quiet sea", " rough sea", " roughest sea"};

// The path is relative to the program's folder, as folder.read(), write() and exists() take it.
QString polarFile(const QString &name)
{
    return QStringLiteral("polaires/") + name + QStringLiteral(".pl");
}

// Types name into the dialog and presses "Save".
void typeAndSave(const QString &name)
{
    // Calling the handler directly runs the save before typeAndSave() returns, so callers can
    // check files and captions on the next line. The forms must exist, so program.create() comes
    // first.
    nomboat->LabeledEdit1->setText(name);
    nomboat->Button1Click();
}

} // namespace

TEST(BoatName, FirstStartFromNameToOpenPort)
{
    // Declared before the program, so it is destroyed after it: the port the program opens stays
    // there as long as the program does.
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Program program;
    // Set before create(), so that the port dialog offers the pseudo terminal instead of the
    // machine's real ports.
    comport::setSystemPortsForTest(QStringList{pty.slave});
    program.create();

    // The dialogs open inside FormActivate() below, so the answers to all of them are lined up
    // before that call. The checks inside a handler run while its dialog is open.
    program.dialogs.expectModal(QStringLiteral("nomboat"), [](tk::Form &f) {
        typeAndSave(QStringLiteral("Aurora"));
        EXPECT_EQ(f.modalResult(), tk::ModalResult::Ok);
    });
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
    program.dialogs.expectModal(QStringLiteral("confport"), [&](tk::Form &f) {
        EXPECT_EQ(confport->ComComboBox1->text(), pty.slave);
        // The name saved in the first dialog already shows on the main form when the port dialog
        // opens.
        EXPECT_EQ(polairedubateau->nboat->caption(), QStringLiteral("Aurora"));
        // The GPS and the wind instrument ticked, as a user clicks them.
        confport->CheckListBox1->setChecked(0, true);
        // The handler a user's click would run is called by hand after the box is ticked.
        confport->CheckListBox1Click();
        confport->CheckListBox2->setChecked(0, true);
        confport->CheckListBox2Click();
        EXPECT_EQ(confport->RadioGroup3->itemIndex(), 1);
        EXPECT_EQ(confport->RadioGroup2->itemIndex(), 0);
        EXPECT_TRUE(f.closeByUser());
    });
    polairedubateau->FormActivate();
    EXPECT_FALSE(tk::programEnded());

    EXPECT_EQ(program.folder.read(QStringLiteral("config/confnom.nom")), QByteArray("Aurora\r\n"));
    for (const char *suffix : seaStates) {
        const QString name = QStringLiteral("Aurora") + QLatin1String(suffix);
        EXPECT_EQ(program.folder.read(polarFile(name)), emptyPolar) << suffix;
        EXPECT_EQ(program.folder.read(QStringLiteral("polaires/ocpn/") + name + QStringLiteral(".pol")).size(), 958)
            << suffix;
    }
    // The count shows that nothing was made beyond the four sea states. The .pol files do not
    // match the pattern.
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 4);
    EXPECT_EQ(polairedubateau->ComboBox1->items().size(), 4);
    // One byte for each element of phrases: the two ticks give 01 01 and the other three stay 00.
    EXPECT_EQ(program.folder.read(QStringLiteral("config/confphases.por")), QByteArray::fromHex("0101000000"));
    EXPECT_EQ(program.folder.read(QStringLiteral("config/confportgps.por")), pty.slave.toLatin1() + "\r\n");
    EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(polairedubateau->Label23->caption(), pty.slave);
    EXPECT_EQ(polairedubateau->Label23->color(), QColor(0, 255, 0));
    EXPECT_EQ(polairedubateau->Label13->caption(), QStringLiteral("GPS"));
    EXPECT_EQ(polairedubateau->Label12->caption(), QStringLiteral("Réel"));
    confport->portgps->close();
}

TEST(BoatName, SavingTheStoredNameAgain)
{
    testenv::Program program;
    program.folder.write(QStringLiteral("config/confnom.nom"), "Aurora\r\n");
    program.folder.write(polarFile(QStringLiteral("Aurora")), "6.5\r\n");
    program.folder.write(polarFile(QStringLiteral("Aurora quiet sea")), "5\r\n");
    program.create();
    // "AURORA" differs from the stored "Aurora" only in case, which counts as the same name, yet
    // the new spelling is still saved and shown.
    program.dialogs.expectMessage(QStringLiteral("You don't change the name !"));
    typeAndSave(QStringLiteral("AURORA"));
    // No new polar for the boat's own name: only the load writes it back,
    // whole, with its one value; the missing sea states created.
    EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("Aurora"))), testenv::polarFile({{{1, 1}, "6.5"}}));
    // This polar is not the one loaded, so it keeps its single short line.
    EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("Aurora quiet sea"))), QByteArray("5\r\n"));
    // Missing sea states are created under the spelling just typed, while files already there keep
    // theirs.
    EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("AURORA rough sea"))), emptyPolar);
    EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("AURORA roughest sea"))), emptyPolar);
    EXPECT_EQ(program.folder.read(QStringLiteral("config/confnom.nom")), QByteArray("AURORA\r\n"));
    EXPECT_EQ(nomdubateau, QStringLiteral("AURORA"));
    EXPECT_EQ(polairedubateau->RadioGroup2->itemIndex(), 0);
    EXPECT_EQ(polairedubateau->nboat->caption(), QStringLiteral("AURORA"));
}

TEST(BoatName, ANameWhosePolarsExistWritesNoPolar)
{
    testenv::Program program;
    program.folder.write(QStringLiteral("config/confnom.nom"), "Old\r\n");
    for (const char *suffix : seaStates)
        program.folder.write(polarFile(QStringLiteral("Sea Breeze") + QLatin1String(suffix)), "4\r\n");
    program.create();
    // Typed in lower case on purpose: the four "Sea Breeze" files must be found whatever the case.
    // On a file system that tells case apart, an exact match would create four more, and the count
    // below would be 8.
    typeAndSave(QStringLiteral("sea breeze"));
    // None is created; the boat's own polar is loaded and so written back whole.
    for (const char *suffix : seaStates)
        EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("Sea Breeze") + QLatin1String(suffix))),
                  *suffix ? QByteArray("4\r\n") : testenv::polarFile({{{1, 1}, "4"}}))
            << suffix;
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 4);
    EXPECT_EQ(program.folder.read(QStringLiteral("config/confnom.nom")), QByteArray("sea breeze\r\n"));
}

TEST(BoatName, ANameThatCannotNameAFileIsRefused)
{
    // The second name holds one backslash and the third a tab. Each name gets a new program, so no
    // file carries over from the one before.
    for (const char *bad : {"Aurora/II", "..\\Aurora", "Au\trora"}) {
        SCOPED_TRACE(bad);
        testenv::Program program;
        program.create();
        program.dialogs.expectModal(QStringLiteral("nomboat"), [&](tk::Form &f) {
            // Expected from inside the dialog's handler, because the refusal comes up while the
            // name dialog is still open.
            program.dialogs.expectMessage(
                QStringLiteral("A boat name cannot hold \"/\", \"\\\" or control characters !"));
            typeAndSave(QString::fromLatin1(bad));
            // The dialog stays open for another name.
            EXPECT_EQ(f.modalResult(), tk::ModalResult::None);
            EXPECT_TRUE(f.isShowingModal());
            // A valid name is then accepted in the same dialog, which lets showModal() return.
            typeAndSave(QStringLiteral("Aurora"));
        });
        nomboat->showModal();
        EXPECT_EQ(nomdubateau, QStringLiteral("Aurora"));
        EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 4);
        // With its backslash taken as a separator, "polaires/..\Aurora.pl" would land beside the
        // two folders and make a third entry.
        EXPECT_EQ(tk::files::list(program.folder.path(), QStringLiteral("*")).size(), 2); // config, polaires
    }
}

TEST(BoatName, ClosingTheDialog)
{
    {
        SCOPED_TRACE("no name on file");
        testenv::Program program;
        program.create();
        // No handler is given, so the dialog goes away with nothing typed or saved.
        program.dialogs.expectModal(QStringLiteral("nomboat"));
        nomboat->showModal();
        EXPECT_EQ(polairedubateau->ComboBox1->count(), 0);
        EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 0);
    }
    {
        SCOPED_TRACE("a name on file with no polar");
        testenv::Program program;
        program.folder.write(QStringLiteral("config/confnom.nom"), "Aurora\r\n");
        program.create();
        program.dialogs.expectModal(QStringLiteral("nomboat"));
        nomboat->showModal();
        // Only the boat's own polar is listed: unlike a save, closing the dialog does not add the
        // three sea states.
        EXPECT_EQ(polairedubateau->ComboBox1->items(), QStringList{QStringLiteral("Aurora")});
        EXPECT_EQ(polairedubateau->ComboBox1->text(), QStringLiteral("Aurora"));
        EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));
        EXPECT_EQ(program.folder.read(polarFile(QStringLiteral("Aurora"))), emptyPolar);
        EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/ocpn/Aurora.pol")));
    }
}

TEST(BoatName, TypingRewritesTheCaptions)
{
    testenv::Program program;
    program.create();
    // The captions are built from these two globals, not from the text typed, so the "x" below
    // appears in neither.
    polaireaffichee = QStringLiteral("Aurora rough sea");
    textemode = QStringLiteral(" Manual Edit");
    nomboat->LabeledEdit1->setText(QStringLiteral("x"));
    // The window's caption ends with textemode, whose leading space separates it from the polar's
    // name. The label leaves it out.
    EXPECT_EQ(polairedubateau->caption(), QStringLiteral("Polar of Aurora rough sea Manual Edit"));
    EXPECT_EQ(polairedubateau->nompolaire->caption(), QStringLiteral("Polar of Aurora rough sea"));
}
