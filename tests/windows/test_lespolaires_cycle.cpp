// The program's start, activations and end, driven as the user would.

#include "instruments/configurerleport.h"
#include "instruments/terminal.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "recorder/nom.h"
#include "support/program.h"
#include "support/pty.h"
#include "toolkit/model/files.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;
using testenv::PseudoTerminal;

namespace {

const QByteArray aurora6 = testenv::polarFile({{{1, 1}, "6.5"}});

// A boat on file whose instruments send every sentence the program reads,
// so that the settings' source checks stay silent.
void boat(testenv::Program &program)
{
    program.folder.write(QStringLiteral("config/confnom.nom"), "Aurora\r\n");
    // One byte per sentence choice, all five ticked. NoSpeedSourceStopsTheRecorder overwrites this
    // file with the first and third bytes at 0, which leaves the wind sentences alone.
    program.folder.write(QStringLiteral("config/confphases.por"), QByteArray(5, '\x01'));
}

// Copies the list box into a QStringList, so that one comparison checks the number, the order and
// the text of its lines, and a failure prints them all.
QStringList lines(tk::ListBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->line(i);
    return out;
}

} // namespace

TEST(FirstStart, NoNameEndsTheProgramAndWritesNothing)
{
    testenv::Program program;
    program.create();
    // Queued without a handler, so nothing stores a name while the dialog is up; that is what
    // leads to the message expected next.
    program.dialogs.expectModal(QStringLiteral("nomboat"));
    program.dialogs.expectMessage(QStringLiteral("A name is require !"));
    polairedubateau->FormActivate();
    EXPECT_TRUE(tk::programEnded());
    // The whole config folder must be empty, not just lack the name file: the program has to end
    // before it saves any setting.
    EXPECT_TRUE(tk::files::list(program.folder.file(QStringLiteral("config")), QStringLiteral("*")).isEmpty());
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*.pl")).size(), 0);
}

TEST(FirstStart, WithANameCreatesTheBoatsPolarsAndOpensTheSettings)
{
    testenv::Program program;
    program.create();
    program.dialogs.expectModal(QStringLiteral("nomboat"), [](tk::Form &f) {
        // The boat-name dialog stores the name and closes.
        nomdubateau = QStringLiteral("Aurora");
        f.setModalResult(tk::ModalResult::Ok);
    });
    bool settingsShown = false;
    // No sentence chosen yet: the settings window's activation says so.
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
    program.dialogs.expectModal(QStringLiteral("confport"), [&](tk::Form &) {
        settingsShown = true;
        // Checked from inside the dialog, so it proves that the mode is already Manual Edit (index
        // 3) when the settings open, not merely after they close.
        EXPECT_EQ(polairedubateau->RadioGroup2->itemIndex(), 3);
    });
    polairedubateau->FormActivate();
    EXPECT_TRUE(settingsShown);
    EXPECT_FALSE(tk::programEnded());
    // polarFile() without cells gives the bytes of an empty polar; all four files must match it
    // exactly.
    for (const char *n : {"Aurora", "Aurora quiet sea", "Aurora rough sea", "Aurora roughest sea"})
        EXPECT_EQ(program.folder.read(QStringLiteral("polaires/%1.pl").arg(QLatin1String(n))), testenv::polarFile())
            << n;
    // Manual Edit loads the first polar of the list: the boat's own, listed before its sea states.
    EXPECT_EQ(polairedubateau->ComboBox1->items(),
              QStringList({QStringLiteral("Aurora"), QStringLiteral("Aurora quiet sea"),
                           QStringLiteral("Aurora rough sea"), QStringLiteral("Aurora roughest sea")}));
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));
    EXPECT_EQ(configurerleport::reptype, QStringLiteral("ocpn/"));
    // Path 2 did not run: no port message, "Rename" still offered.
    EXPECT_EQ(polairedubateau->caption(), QStringLiteral("Polar of Aurora Manual Edit"));
    EXPECT_TRUE(polairedubateau->Rename1->isVisible());
}

TEST(OrdinaryStart, LoadsTheBoatsPolarInFullAuto)
{
    testenv::Program program;
    boat(program);
    // aurora6 holds "6.5" at column 1, row 1. The load has to reach both the spreadsheet, as text,
    // and tablepolaire, as a number, so both are checked below.
    program.folder.write(QStringLiteral("polaires/Aurora.pl"), aurora6);
    program.create();
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->FormActivate();
    EXPECT_EQ(polairedubateau->caption(), QStringLiteral("Polar of Aurora Full auto"));
    EXPECT_EQ(polairedubateau->nompolaire->caption(), QStringLiteral("Polar of Aurora"));
    EXPECT_EQ(polairedubateau->StringGrid1->cells(1, 1), QStringLiteral("6.5"));
    // An exact comparison is sound here because 6.5 has an exact binary form.
    EXPECT_EQ(tablepolaire(1, 1).vitesse, 6.5);
    EXPECT_EQ(polairedubateau->RadioGroup2->itemIndex(), 0);
    EXPECT_TRUE(polairedubateau->Image1->visible());
    EXPECT_EQ(polairedubateau->Label12->caption(), QStringLiteral("Real"));
    EXPECT_EQ(polairedubateau->Label13->caption(), QStringLiteral("Speedo"));
}

TEST(OrdinaryStart, UnnamedPortShowsTheClosedLookTwice)
{
    testenv::Program program;
    boat(program);
    program.create();
    // Three spellings of "no port": the literal words None and COM, and an empty name. All must
    // skip the opening and go to the same message.
    for (const char *name : {"None", "COM", ""}) {
        confport->portgps->setPort(QString::fromLatin1(name));
        // Emptied before the activation so that the two "Closed" lines counted below come from
        // this pass and not from the one before.
        polairedubateau->ListBox1->clearLines();
        program.dialogs.expectMessage(QStringLiteral("No port COM !"));
        polairedubateau->FormActivate();
        EXPECT_EQ(lines(polairedubateau->ListBox1), QStringList({QStringLiteral("Closed"), QStringLiteral("Closed")}))
            << name;
        EXPECT_EQ(polairedubateau->ListBox1->color(), QColor(255, 0, 0));
        EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording OF"));
        EXPECT_EQ(polairedubateau->nompolaire->fontColor(), QColor(255, 0, 0));
    }
    // Colours are applied at the end of the activation.
    EXPECT_EQ(polairedubateau->Panel3->color(), QColor(0, 0, 0));
}

TEST(OrdinaryStart, NamedPortOpensWithTheOpenLook)
{
    // Declared before the program, hence destroyed after it: the terminal's slave is still there
    // while the program's windows go away.
    PseudoTerminal pty;
    // An empty name would count as no port at all, and the test would then follow the closed path
    // instead of this one.
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Program program;
    boat(program);
    program.create();
    confport->portgps->setPort(pty.slave);
    polairedubateau->FormActivate();
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_TRUE(lines(polairedubateau->ListBox1).isEmpty());
    EXPECT_EQ(polairedubateau->ListBox1->color(), QColor(192, 192, 192));
    EXPECT_EQ(polairedubateau->Label23->color(), QColor(0, 255, 0));
    EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording ON"));
    EXPECT_EQ(polairedubateau->enronof->fontColor(), QColor(0, 128, 0));

    // An open port leaves both looks as they are.
    polairedubateau->ListBox1->addLine(QStringLiteral("$GPRMC"));
    // The line added just before serves as a marker: a look applied again would show up as a
    // changed list.
    polairedubateau->FormActivate();
    EXPECT_EQ(lines(polairedubateau->ListBox1), QStringList{QStringLiteral("$GPRMC")});
    confport->portgps->close();
}

TEST(OrdinaryStart, PortThatFailsToOpenEndsTheActivationBeforeTheColours)
{
    testenv::Program program;
    boat(program);
    program.create();
    // A path in the program's own folder that nothing creates. It passes as a named port, so the
    // program does try to open it, and the opening fails.
    confport->portgps->setPort(program.folder.file(QStringLiteral("no-such-tty")));
    // Kept to compare with afterwards. Colours are applied as the last step of an activation, so
    // an unchanged panel shows that this step was not reached.
    const QColor before = polairedubateau->Panel3->color();
    program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM"));
    tk::fire([] { polairedubateau->FormActivate(); });
    // One "Closed" line, against two for an unnamed port: the error cuts the activation short
    // between the two.
    EXPECT_EQ(lines(polairedubateau->ListBox1), QStringList{QStringLiteral("Closed")});
    EXPECT_EQ(polairedubateau->Panel3->color(), before);
    EXPECT_FALSE(tk::programEnded());
}

TEST(OrdinaryStart, NoSpeedSourceStopsTheRecorder)
{
    testenv::Program program;
    boat(program);
    // Wind sentences only: the speed choice shows no item.
    program.folder.write(QStringLiteral("config/confphases.por"), QByteArray::fromHex("0001000101"));
    program.create();
    confport->RadioGroup2->setItemIndex(1);
    // Started by hand, since a timer that was never running could not show that the activation
    // stops it.
    polairedubateau->Timer1->setEnabled(true);
    // Both passes raise the same messages but leave the timer differently. In pass 0 the speed
    // check stops it and the wind check starts it again, as the list is not yet red; the closed
    // look then turns the list red. In pass 1 the wind check finds it red and the timer stays off.
    for (int i = 0; i < 2; ++i) {
        program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
        program.dialogs.expectMessage(QStringLiteral("No port COM !"));
        polairedubateau->FormActivate();
        EXPECT_EQ(confport->RadioGroup3->itemIndex(), -1);
        EXPECT_EQ(polairedubateau->Label12->caption(), QString());
        // The settings window's check writes it last, with its final blank.
        EXPECT_EQ(polairedubateau->Label17->caption(), QStringLiteral("No wind data ! "));
        EXPECT_EQ(polairedubateau->Label18->caption(), QStringLiteral("No speed data !"));
        // The wind check runs the recorder again unless the sentence list is
        // red, which the closed look of the first activation made it.
        EXPECT_EQ(polairedubateau->Timer1->enabled(), i == 0) << i;
    }
}

TEST(OrdinaryStart, OnlyTheVeryFirstActivationIsTheFirst)
{
    testenv::Program program;
    boat(program);
    program.create();
    // One message for each of the 300 activations below: one before the loop and 299 in it.
    for (int i = 0; i < 300; ++i)
        program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->FormActivate();
    // The first activation sets index 0, Full auto. Index 3 is put in its place so that a later
    // activation wrongly taken for the first would show by setting it back.
    polairedubateau->RadioGroup2->setItemIndex(3);
    for (int i = 1; i < 300; ++i)
        polairedubateau->FormActivate();
    // The counter stops at 255. If it wrapped as a byte, it would reach 0 at the 256th activation,
    // make the next one look like the first, and end here at 300 - 256 = 44.
    EXPECT_EQ(nbactivations, 255);
    EXPECT_EQ(polairedubateau->RadioGroup2->itemIndex(), 3);
}

TEST(Closing, SavesColoursAndPolarAndEndsTheProgram)
{
    testenv::Program program;
    boat(program);
    QByteArray colours;
    // Fifteen entries of four bytes make the 60 bytes of a complete table; a shorter file would
    // raise the read error at creation.
    for (int i = 1; i <= 15; ++i)
        colours += QByteArray::fromHex("00ff0000");
    program.folder.write(QStringLiteral("config/confcouleur"), colours);
    program.create();
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->FormActivate();
    // Typed into the spreadsheet alone, with no save asked for, so the value can reach the file
    // only through the closing.
    polairedubateau->StringGrid1->setCell(2, 2, QStringLiteral("5.1"));
    polairedubateau->Timer1->setEnabled(true);
    EXPECT_TRUE(polairedubateau->closeByUser());
    EXPECT_TRUE(tk::programEnded());
    EXPECT_FALSE(polairedubateau->Timer1->enabled());
    EXPECT_EQ(program.folder.read(QStringLiteral("config/confcouleur")), colours);
    // The file runs down the columns, one line per cell. Cell (2, 2) comes after the 20 rows of
    // column 1 and row 1 of column 2, hence 21 empty lines before "5.1".
    EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/Aurora.pl"))
                    .startsWith(QByteArray("\r\n").repeated(21) + "5.1\r\n"));
}

TEST(Closing, OutsideFullAutoSavesThePolarNamedInTheList)
{
    testenv::Program program;
    program.create();
    polairedubateau->RadioGroup2->setItemIndex(3);
    polairedubateau->ComboBox1->setText(QStringLiteral("Other"));
    // Set to differ from the name in the list, to show which of the two decides: the list's name
    // wins and is copied into polaireencours before the file is written.
    polaireencours = QStringLiteral("Aurora");
    enregistrepolaireencours();
    EXPECT_EQ(polaireencours, QStringLiteral("Other"));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Other.pl")));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
}

TEST(Colours, TableReadAtCreation)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool error;
    };
    QByteArray sixty = QByteArray::fromHex("00ff0000") + QByteArray(56, '\x11');
    // 60 bytes is exactly 15 entries. With 64 the last four are ignored. With 59, entry 14 (bytes
    // 53 to 56) is complete, but entry 15 has three bytes out of four and must stay 0 rather than
    // be half filled.
    const std::vector<Case> cases = {
        {"60 bytes", sixty, false},
        {"64 bytes", sixty + QByteArray(4, '\x22'), false},
        {"59 bytes", sixty.left(59), true},
    };
    for (const Case &c : cases) {
        testenv::Program program;
        program.folder.write(QStringLiteral("config/confcouleur"), c.bytes);
        if (c.error)
            program.dialogs.expectError(QStringLiteral("Read beyond end of file"));
        program.create();
        // The bytes 00 ff 00 00 are read lowest first, which gives 0x0000ff00: red 0, green 255,
        // blue 0.
        EXPECT_EQ(choixdescouleurs::lescouleurs[1], 0x0000ff00u) << c.name;
        EXPECT_EQ(choixdescouleurs::lescouleurs[14], 0x11111111u) << c.name;
        if (!c.error) {
            EXPECT_EQ(polairedubateau->Shape[1]->brushColor(), QColor(0, 255, 0)) << c.name;
            EXPECT_EQ(choixdescouleurs::lescouleurs[15], 0x11111111u) << c.name;
            EXPECT_EQ(dernieretrame, QStringLiteral("No data"));
        } else {
            // The creation handler ended at the error; the window exists all the same.
            EXPECT_EQ(choixdescouleurs::lescouleurs[15], 0u) << c.name;
            EXPECT_TRUE(dernieretrame.isEmpty() || dernieretrame == QStringLiteral("No data"));
            EXPECT_NE(confport, nullptr);
        }
    }
}

TEST(Activation, OnlyFocusFromAModelessWindowActivatesTheMainWindow)
{
    testenv::Program program;
    boat(program);
    program.create();
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->showAsMainWindow();
    QApplication::processEvents();
    // Sets the baseline for the counts below; if the first show had not been counted, the later
    // figures would mean nothing.
    ASSERT_EQ(nbactivations, 1) << "first show";

    // A message box, a modal window, another program: no activation.
    QMessageBox box;
    // The argument is the window the focus comes from. No dialog is queued for these three calls,
    // so an activation would also raise a port message that nobody expects.
    tk::Form::mainWindowFocused(&box);
    tk::Form::mainWindowFocused(confport);
    tk::Form::mainWindowFocused(nullptr);
    EXPECT_EQ(nbactivations, 1);

    // The raw sentence view, a modeless window of the program: activation.
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    tk::Form::mainWindowFocused(terminal::leterminal);
    EXPECT_EQ(nbactivations, 2);
}

TEST(Activation, ClosingAModalWindowDoesNotActivateTheMainWindow)
{
    testenv::Program program;
    boat(program);
    program.create();
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 2000));

    // A real modal window over the main window, closed from its own loop:
    // the focus goes back to the main window, which is no activation.
    tk::setDialogs(nullptr);
    // The scripted dialogs have just been taken out, so showModal() runs its real event loop and
    // real focus changes follow.
    tk::Form modal;
    modal.setClientSize(100, 50);
    // Armed before showModal(), which does not return until the window closes; the timer fires
    // from inside that loop.
    QTimer::singleShot(100, &modal, [&] { modal.setModalResult(tk::ModalResult::Ok); });
    EXPECT_EQ(modal.showModal(), tk::ModalResult::Ok);
    // Put back before the main window is activated again, so that a port message goes to the
    // script and not to a real box that would block the test.
    tk::setDialogs(&program.dialogs);
    polairedubateau->activateWindow();
    // A fixed wait, because the check is that nothing happens: a wrong activation needs time to
    // arrive before the count is read.
    QTest::qWait(100);
    EXPECT_EQ(nbactivations, 1);

    // The focus coming back from the raw sentence view is one.
    terminal::leterminal->show();
    terminal::leterminal->activateWindow();
    // The sentence view must really hold the focus first; otherwise activating the main window
    // would change nothing and the count would stay at 1.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == terminal::leterminal; }, 2000));
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return nbactivations == 2; }, 2000));
}

TEST(Creation, BoxOpenDuringTheCreationLetsNoTimerReachAWindowNotYetMade)
{
    // A short colour file: the main window's creation shows the error box,
    // which the user leaves open past the watchdog's first tick.
    testenv::Program program;
    program.folder.write(QStringLiteral("config/confnom.nom"), "Aurora\r\n");
    // Ten bytes hold two whole entries and half of a third, so the table's read fails during the
    // creation.
    program.folder.write(QStringLiteral("config/confcouleur"), QByteArray(10, '\x01'));
    bool open = false;
    program.dialogs.expectError(QStringLiteral("Read beyond end of file"), [&] {
        open = true;
        EXPECT_EQ(configurerleport::confport, nullptr);
        // qWait() keeps the event loop running, so timers do fire while the box is open and the
        // settings window is still null.
        QTest::qWait(6000);
    });
    program.create();
    // Without this, a creation that raised no box would pass without having tested anything.
    ASSERT_TRUE(open);
    // Answered, the start went on: every window exists and the program runs.
    ASSERT_NE(configurerleport::confport, nullptr);
    ASSERT_NE(nom::nomboat, nullptr);
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 5000));
    EXPECT_EQ(polairedubateau->caption(), QStringLiteral("Polar of Aurora Full auto"));
    // The watchdog's ticks now run on all the windows: the first one takes
    // the closed port's line for the newest sentence.
    EXPECT_TRUE(QTest::qWaitFor([] { return dernieretrame == QLatin1String("Closed"); }, 7000));
}

TEST(Creation, StartRemovesWhatKilledSavesLeftInTheProgramsFoldersAndNothingOfTheUsers)
{
    const QString temporary = testenv::temporarySuffix();
    ASSERT_FALSE(temporary.isEmpty());
    testenv::Program program;
    const char *const saved[] = {"config/confecart",         "config/confcouleur",       "polaires/Aurora.pl",
                                 "polaires/ocpn/Aurora.pol", "polaires/maxs/Aurora.pol", "polaires/qtv/b sea.pol"};
    // The user's own files beside them, backups looking like temporaries.
    const char *const kept[] = {"config/notes.txt.Xy12Ab",       "config/confcouleur.backup",
                                "config/confecart.Xy12Ab",       "polaires/Aurora.pl",
                                "polaires/Aurora.pl.backup",     "polaires/Aurora.pl.190623",
                                "polaires/Other.pl.2024ok",      "polaires/Aurora.pl.abcDEF",
                                "polaires/.Aurora.pl.swp",       "polaires/ocpn/Aurora.pol.sample",
                                "polaires/maxs/Aurora.pol",      "polaires/maxs/Aurora.pl.abcdef",
                                "polaires/qtv/b sea.pol.ZZZZZZ", "polaires/readme.txt"};
    // These names are written with the suffix alone. Two of them, polaires/Aurora.pl and
    // polaires/maxs/Aurora.pol, also stand without it in the kept list, so the removal must take
    // the temporary and leave the real file beside it.
    for (const char *f : saved)
        program.folder.write(QLatin1String(f) + temporary, "x");
    // Near misses on purpose: a plausible six-character ending on a name or in a folder where the
    // program saves no such file, or a known name with an ending of another form.
    for (const char *f : kept)
        program.folder.write(QLatin1String(f), "x");
    // A temporary in a folder the program does not keep stays too.
    program.folder.mkdir(QStringLiteral("copies"));
    program.folder.write(QStringLiteral("copies/Aurora.pol") + temporary, "x");
    program.create();
    for (const char *f : saved)
        EXPECT_FALSE(program.folder.exists(QLatin1String(f) + temporary)) << f;
    for (const char *f : kept)
        EXPECT_TRUE(program.folder.exists(QLatin1String(f))) << f;
    EXPECT_TRUE(program.folder.exists(QStringLiteral("copies/Aurora.pol") + temporary));
}

TEST(Colours, SeaStateNoteShowsItsFramesColourAfterAStart)
{
    testenv::Program program;
    boat(program);
    // Entry 14 yellow, every other entry grey.
    QByteArray colours;
    // With a single yellow entry among grey ones, a note painted from any other entry would come
    // out grey.
    for (int i = 1; i <= 15; ++i)
        colours += QByteArray::fromHex(i == 14 ? "ffff0000" : "80808000");
    program.folder.write(QStringLiteral("config/confcouleur"), colours);
    program.create();
    program.dialogs.expectMessage(QStringLiteral("No port COM !"));
    polairedubateau->showAsMainWindow();
    QApplication::processEvents();
    ASSERT_EQ(nbactivations, 1);
    ASSERT_TRUE(polairedubateau->Memo2->isVisible());
    // What the note paints: its text area's background, away from the text.
    const QImage note = polairedubateau->Memo2->grab().toImage();
    // Reads a painted pixel, three in from the bottom right corner, because a colour property
    // could be right while the text area still paints another background.
    EXPECT_EQ(QColor(note.pixel(note.width() - 3, note.height() - 3)), QColor(255, 255, 0));
    EXPECT_EQ(polairedubateau->GroupBox5->color(), QColor(255, 255, 0));
}
