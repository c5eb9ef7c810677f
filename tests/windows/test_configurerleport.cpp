// The settings window: the source checks, the closing (readouts, port),
// the port frame alone and the keys.

#include "comport/comcombobox.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"
#include "support/settingswindow.h"
#include "toolkit/model/colours.h"
#include "toolkit/model/files.h"

#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;
using namespace testenv::settingswindow;
using configurerleport::confport;
using configurerleport::Tconfport;
using tk::colours::green;
using tk::colours::lime;
using tk::colours::red;

// Each row plays one choice of sentences through the activation and looks at what that leaves in
// the source groups, the recorder's timer, the readings and the main window. With one speed source
// the speed group moves to it and is locked; with both it keeps its item and stays open; with none
// it goes to -1 and a message comes up. The wind decides the timer: without wind it stays off,
// while a missing speed alone does not stop it.
TEST(SettingsWindow, SourceChecks)
{
    struct Case {
        const char *name;
        // Five flag bytes in hex, the first for RMC and the third for VHW. "0101000000" has RMC
        // and a wind sentence but no VHW, so the speed can come from the GPS alone: item 1, with
        // the group locked.
        const char *phrases;
        int mode; // recording mode of the main window
        bool redList;
        QStringList messages;
        // 0 is the log, 1 the GPS and -1 no speed source at all.
        int speedItem;
        bool speedEnabled;
        int windItem;
        bool timer;
        const char *label13;
    };
    const QString noSpeed = QStringLiteral("No speedo and no gps ! you must check RMC or VHW");
    const QString noWind = QStringLiteral("No wind data ! you must check MWV or VWR");
    const std::vector<Case> cases = {
        {"GPS only", "0101000000", 0, false, {}, 1, false, 0, true, "GPS"},
        {"log only", "0001010000", 1, false, {}, 0, false, 0, true, "Speedo"},
        {"both speeds keep the item", "0101010000", 2, false, {}, 0, true, 0, true, "Speedo"},
        {"red list keeps the recorder off", "0101000000", 0, true, {}, 1, false, 0, false, "GPS"},
        // The wind check runs the recorder in Manual Edit too.
        {"Manual Edit", "0001010000", 3, false, {}, 0, false, 0, true, "Speedo"},
        {"no speed", "0001000100", 0, false, {noSpeed}, -1, false, 0, true, ""},
        {"no wind", "0100010000", 0, false, {noWind}, 0, true, -1, false, "Speedo"},
        {"nothing", "0000000000", 0, false, {noSpeed, noWind}, -1, false, -1, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each row, so that no flag, reading or timer state passes from one case
        // to the next. The flags are on file before the windows exist, so creation and activation
        // both find them there.
        testenv::Program program;
        writeConfig(program, "confphases.por", QByteArray::fromHex(c.phrases));
        program.create();
        polairedubateau->RadioGroup2->setItemIndex(c.mode);
        // Stopped first, so that a timer found running afterwards was started by the activation's
        // own check.
        polairedubateau->Timer1->setEnabled(false);
        polairedubateau->ListBox1->setColor(c.redList ? red : QColor(192, 192, 192));
        // Old readings left over from a source that may now be off. The checks below tell whether
        // they were cleared or carried over.
        GPS::valvitessespeedo = 6.25;
        GPS::vitessegps = QStringLiteral("5.1");
        GPS::ventappvitesse = QStringLiteral("12");
        for (const QString &m : c.messages)
            program.dialogs.expectMessage(m);
        confport->FormActivate();
        EXPECT_EQ(confport->RadioGroup3->itemIndex(), c.speedItem);
        EXPECT_EQ(confport->RadioGroup3->enabled(), c.speedEnabled);
        EXPECT_EQ(confport->RadioGroup2->itemIndex(), c.windItem);
        // Unlike the speed group, the wind group stays open with a single sentence ticked; it is
        // locked just when there is no wind at all.
        EXPECT_EQ(confport->RadioGroup2->enabled(), c.windItem >= 0);
        EXPECT_EQ(polairedubateau->Timer1->enabled(), c.timer);
        EXPECT_EQ(polairedubateau->Label13->caption(), QString::fromUtf8(c.label13));
        if (c.speedItem == -1) {
            EXPECT_TRUE(GPS::vitessegps.isEmpty());
            EXPECT_EQ(polairedubateau->Label17->caption(), QStringLiteral("No wind data ! "));
        }
        if (c.windItem == -1) {
            EXPECT_TRUE(GPS::ventappvitesse.isEmpty());
            EXPECT_EQ(polairedubateau->Label18->caption(), QStringLiteral("No speed data !"));
        }
        // With the log as the one source, its 6.25 is copied into the GPS speed value, so code
        // that reads valvitessegps gets the log's speed.
        if (QLatin1String(c.name) == QLatin1String("log only")) {
            EXPECT_EQ(GPS::valvitessegps, 6.25);
        }
    }
}

// The choice of a filter and the closing both write the readout, and the spacing tells them apart:
// one space before the number from the choice, two from the closing.
TEST(SettingsWindow, ClosingWritesTheReadoutsAsTheActivationDoes)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    confport->RadioGroup5->setItemIndex(1);
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat 3"));
    confport->Edit1->setText(QStringLiteral("1.5"));
    const double before = rangesw;
    // Any count but zero will do: the closing has to start it again from 0.
    nbvitesse = 3;
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  3"));
    EXPECT_EQ(polairedubateau->rangeswind->caption(), QStringLiteral("Swind : 1.5"));
    EXPECT_EQ(config(program, "confrangesw"), QByteArray("1.5\r\n"));
    // A typed tolerance counts from the next reading of its file.
    EXPECT_EQ(rangesw, before);
    EXPECT_EQ(nbvitesse, 0);
    confport->FormActivate();
    EXPECT_EQ(rangesw, 1.5);
}

// Follows one port through a series of closings, each starting from the state the last one left,
// so the order of the blocks matters.
TEST(SettingsWindow, ClosingOpensThePort)
{
    // Declared before the program, so the terminals outlive the port that is opened on them.
    testenv::PseudoTerminal first, second;
    ASSERT_FALSE(first.slave.isEmpty());
    ASSERT_FALSE(second.slave.isEmpty());
    testenv::Program program;
    // The list has to be set before create(), which fills the combo box from it and takes its
    // first entry as the text.
    comport::setSystemPortsForTest(QStringList{first.slave, second.slave});
    allSentences(program);
    program.create();
    EXPECT_EQ(confport->ComComboBox1->items(), QStringList({first.slave, second.slave, QStringLiteral("None")}));
    EXPECT_EQ(confport->ComComboBox1->text(), first.slave);

    // The system's first port, opened at the closing.
    confport->FormActivate();
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), first.slave);
    EXPECT_EQ(polairedubateau->Label23->caption(), first.slave);
    EXPECT_EQ(polairedubateau->Label23->color(), lime);

    // Another speed is saved, not applied.
    confport->ComComboBox2->selectText(QStringLiteral("38400"));
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_EQ(config(program, "confvportgps.por"), QByteArray("38400"));
    // The port is unchanged and already open, so the closing leaves it at the 9600 it was opened
    // with.
    EXPECT_EQ(confport->portgps->baudRate(), 9600);
    EXPECT_TRUE(confport->portgps->connected());

    // Another port: the old one closed and the new one opened.
    confport->ComComboBox1->selectText(second.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), second.slave);

    // "None" closes the port and opens nothing.
    confport->ComComboBox1->selectText(QStringLiteral("none"));
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_FALSE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), QStringLiteral("None"));
    EXPECT_EQ(config(program, "confportgps.por"), QByteArray("None\r\n"));

    // A typed path that the system does not list is kept through the next
    // activation, so that the next closing keeps it too.
    comport::setSystemPortsForTest(QStringList{});
    confport->ComComboBox1->refreshPorts();
    confport->ComComboBox1->setText(first.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    // Picked without a closing, so the activation has something wrong to replace: the text must
    // come back from the port in use, not stay as it was left.
    confport->ComComboBox1->selectText(QStringLiteral("None"));
    confport->FormActivate();
    EXPECT_EQ(confport->ComComboBox1->text(), first.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), first.slave);
    confport->portgps->close();
}

TEST(SettingsWindow, PortThatCannotBeOpenedKeepsTheWindowOpen)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    // The handler is registered first because the click at the end of the test does not return
    // until the modal window is done.
    program.dialogs.expectModal(QStringLiteral("confport"), [&](tk::Form &f) {
        // A path inside the test's folder where nothing was created, so the opening is bound to
        // fail.
        confport->ComComboBox1->setText(program.folder.file(QStringLiteral("no-such-tty")));
        confport->RadioGroup5->setItemIndex(0);
        program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM"));
        EXPECT_FALSE(f.closeByUser());
        EXPECT_TRUE(f.isShowingModal());
        // Every setting is on file already; the mark and the readouts are not.
        for (const char *name : fifteen)
            EXPECT_TRUE(program.folder.exists(QStringLiteral("config/") + QLatin1String(name))) << name;
        // Item 0 stands for a threshold of 1, stored as one byte.
        EXPECT_EQ(config(program, "confecart"), QByteArray::fromHex("01"));
        EXPECT_EQ(polairedubateau->Label23->caption(), program.folder.file(QStringLiteral("no-such-tty")));
        EXPECT_FALSE(polairedubateau->Label23->color().isValid());
        // Still the single space of the choice: the failed closing stopped before it wrote the
        // readouts. The two spaces come after the closing with "None" succeeds.
        EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat 1"));
        // "None" is always there to leave by.
        confport->ComComboBox1->selectText(QStringLiteral("None"));
        EXPECT_TRUE(f.closeByUser());
    });
    polairedubateau->BitBtn3Click();
    EXPECT_FALSE(confport->isShowingModal());
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  1"));
}

TEST(SettingsWindow, EscapeDoesNotCloseTheWindow)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    program.dialogs.expectModal(QStringLiteral("confport"), [](tk::Form &f) {
        // Shown here so that isVisible() below can tell whether a key hid the window.
        f.show();
        // Escape goes to a combo box, an edit and the form itself, since a control may use up the
        // key or pass it on to its window.
        QTest::keyClick(confport->ComComboBox1, Qt::Key_Escape);
        QTest::keyClick(confport->Edit1, Qt::Key_Escape);
        QTest::keyClick(&f, Qt::Key_Escape);
        // Lets a close that was only queued take effect before the window is checked.
        QApplication::processEvents();
        EXPECT_TRUE(f.isShowingModal());
        EXPECT_TRUE(f.isVisible());
        // The window still closes in the ordinary way, which also ends the modal run and lets the
        // button's click return.
        EXPECT_TRUE(f.closeByUser());
    });
    polairedubateau->BitBtn3Click();
}

// One window object serves both as the small port frame and as the full settings. What the label's
// click hides and shrinks must therefore be put back when it returns, or the next ordinary opening
// would show a cut window.
TEST(SettingsWindow, PortComLabelShowsThePortFrameAlone)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    program.dialogs.expectModal(QStringLiteral("confport"), [](tk::Form &f) {
        EXPECT_EQ(f.width(), 369);
        EXPECT_EQ(f.height(), 89);
        for (tk::ControlBase *c :
             std::initializer_list<tk::ControlBase *>{confport->BitBtn1, confport->BitBtn2, confport->GroupBox2,
                                                      confport->GroupBox3, confport->GroupBox4, confport->GroupBox5})
            EXPECT_FALSE(c->visible());
        EXPECT_TRUE(confport->GroupBox1->visible());
    });
    polairedubateau->Label25Click();
    // Read after the modal run: the design size and the hidden groups are back.
    EXPECT_EQ(confport->width(), 1001);
    EXPECT_EQ(confport->height(), 404);
    EXPECT_TRUE(confport->GroupBox3->visible());
    EXPECT_TRUE(confport->BitBtn1->visible());
}
