// The settings window's controls: the sentence lists, the filters, the
// tolerance arrows, the recording option, the copy folder and the buttons.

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

// Ticks set from code do not run the click handlers here, so the test calls each handler itself
// after changing a tick, as a click in the list would.
TEST(SettingsWindow, SentenceListClicks)
{
    testenv::Program program;
    writeConfig(program, "confphases.por", QByteArray::fromHex("0101000000"));
    program.create();
    polairedubateau->RadioGroup2->setItemIndex(0);
    confport->FormActivate();
    // 1 stands for the GPS, the one speed source these flags leave.
    EXPECT_EQ(donnevitesse, 1);

    // "RMC" unticked: the speed file at once, the flag only at the closing.
    confport->CheckListBox1->setChecked(0, false);
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    confport->CheckListBox1Click();
    // The value is stored as four bytes, lowest first, so 1 reads 01000000. With no speed source
    // left it keeps the last one chosen.
    EXPECT_EQ(config(program, "confdonnevitesse"), QByteArray::fromHex("01000000"));
    EXPECT_EQ(configurerleport::phrases[0], 1);
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0101000000"));

    // "VHW" ticked: the flags at once, the log chosen, its file written.
    confport->CheckListBox2->setChecked(1, true);
    confport->CheckListBox2Click();
    // A click in the second list saves the ticks of both lists, so the RMC untick that was waiting
    // goes in here as well: 0101000000 becomes 0001010000.
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0001010000"));
    EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(confport->RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(config(program, "confdonnevitesse"), QByteArray::fromHex("00000000"));

    // The last wind sentence unticked, then ticked again.
    polairedubateau->Timer1->setEnabled(true);
    confport->CheckListBox2->setChecked(0, false);
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
    confport->CheckListBox2Click();
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), -1);
    EXPECT_FALSE(polairedubateau->Timer1->enabled());
    confport->CheckListBox2->setChecked(0, true);
    confport->CheckListBox2Click();
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), 0);
    EXPECT_TRUE(confport->RadioGroup2->enabled());
    EXPECT_TRUE(polairedubateau->Timer1->enabled());
}

// The tests above call the handler directly; this one sends a real click, to prove that the list
// changes its tick before it calls the handler. In the other order the file would still hold the
// old flag.
TEST(SettingsWindow, MouseClickOnATickRunsTheHandlerWithTheNewTick)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    confport->show();
    QApplication::processEvents();
    tk::CheckListBox *list = confport->CheckListBox2;
    // The place of the tick box depends on the style, so it is asked for with the same kind of
    // option the view paints its items with, not written as fixed coordinates.
    QStyleOptionViewItem opt;
    opt.initFrom(list);
    opt.rect = list->visualItemRect(list->item(3));
    // Without this feature the style lays the item out with no tick box, and there would be no
    // place to click.
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
    // Item 3 of this list goes with flag 4, because flag 0 belongs to the first list.
    ASSERT_TRUE(configurerleport::phrases[4] == 1);
    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(list->checked(3));
    // The handler saw the new tick: HDG is off in the file already.
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0101010100"));
    confport->hide();
}

// A choice takes effect at once, with no closing: the readout, the variable and the counts change
// as the item is set. The group and label are member pointers because the windows do not exist yet
// when the table is built, and are made anew for each row.
TEST(SettingsWindow, FilterChoices)
{
    struct Case {
        tk::RadioGroup *Tconfport::*group;
        int item;
        tk::Label *Tpolairedubateau::*label;
        const char *text;
        std::uint8_t *variable;
        int value;
        // The four filters start both counts again, since readings gathered under the old setting
        // no longer fit; the percentage leaves them alone.
        bool resetsCounts;
    };
    const std::vector<Case> cases = {
        {&Tconfport::RadioGroup5, 1, &Tpolairedubateau::ecartv, "Dif sboat 3", &seuilecart, 3, true},
        {&Tconfport::RadioGroup1, 3, &Tpolairedubateau::ecartvvent, "Dif swind 10", &seuilecartvvent, 10, true},
        {&Tconfport::RadioGroup7, 0, &Tpolairedubateau::ecartdirvent, "Dif dirwind 1", &seuilecartdirvent, 1, true},
        {&Tconfport::RadioGroup6, 1, &Tpolairedubateau::Label19, "Avg / 5", &dureemoyenne, 5, true},
        {&Tconfport::RadioGroup8, 2, &Tpolairedubateau::pourcent, "% 50", &kpourcent, 50, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        testenv::Program program;
        allSentences(program);
        program.create();
        // Two different values, neither of them zero, so a reset, a kept count and a mix-up of the
        // two can be told apart.
        nbvitesse = 7;
        nbvent = 6;
        (confport->*c.group)->setItemIndex(c.item);
        EXPECT_EQ((polairedubateau->*c.label)->caption(), QString::fromLatin1(c.text));
        EXPECT_EQ(*c.variable, c.value);
        EXPECT_EQ(nbvitesse, c.resetsCounts ? 0 : 7);
        EXPECT_EQ(nbvent, c.resetsCounts ? 0 : 6);
    }
}

// An arrow's step starts from the text in the edit, while the arrows keep a position of their own
// with its own limits. The test moves the two apart to show which of them stops a step.
TEST(SettingsWindow, ToleranceArrows)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    tk::UpDown *speed = confport->UpDown1;
    tk::UpDown *angle = confport->UpDown2;
    const auto up = tk::UpDownDirection::Up;
    const auto down = tk::UpDownDirection::Down;

    speed->click(up);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(rangesw, 2);
    // Nineteen tenths off 2 leave 0.1. The next click finds the text at its lowest value and
    // changes nothing.
    for (int i = 0; i < 19; ++i)
        speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.1"));
    // Tenths have no exact binary form and repeated steps add up the error, hence the margin;
    // whole numbers and 0.5 are compared exactly.
    EXPECT_NEAR(rangesw, 0.1, 1e-9);
    speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.1"));
    EXPECT_EQ(speed->position(), -19);

    // Back to the top of the arrows: then a typed 1 takes no up step.
    confport->Edit1->setText(QStringLiteral("2"));
    // From -19, forty steps up would reach 21; the position stops at 20, its top.
    for (int i = 0; i < 40; ++i)
        speed->click(up);
    EXPECT_EQ(speed->position(), 20);
    confport->Edit1->setText(QStringLiteral("1"));
    speed->click(up);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(rangesw, 1);
    // Down still works, and from the typed text: 1 becomes 0.9, whatever value the position had
    // reached.
    speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.9"));

    for (int i = 0; i < 7; ++i)
        angle->click(down);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("0.5"));
    EXPECT_EQ(rangeaw, 0.5);
    EXPECT_EQ(angle->position(), -4);
    // 3.8 and a step of 0.5 make 4.3. One more would make 4.8: that step is refused whole, and the
    // text is not moved to a limit in between.
    confport->Edit2->setText(QStringLiteral("3.8"));
    angle->click(up);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("4.3"));
    angle->click(up);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("4.3"));
    EXPECT_NEAR(rangeaw, 4.3, 1e-9);
}

// The caption is built from two things: the switch's font colour gives ON or OF, and the check box
// adds the " >" and sets knew.
TEST(SettingsWindow, RecordingOnlyHigherFollowsTheSwitchsLook)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    struct Case {
        QColor font;
        bool checked;
        const char *caption;
    };
    for (const Case &c : std::vector<Case>{{green, true, "Recording ON >"},
                                           {green, false, "Recording ON"},
                                           {red, true, "Recording OF >"},
                                           {red, false, "Recording OF"}}) {
        // The recorder timer stands still in "No data": the look decides.
        polairedubateau->Timer1->setEnabled(false);
        polairedubateau->enronof->setFontColor(c.font);
        // Set to the opposite first, so that the next line is a real change and runs the handler
        // even when the box already had the wanted state.
        confport->CheckBox2->setChecked(!c.checked);
        confport->CheckBox2->setChecked(c.checked);
        EXPECT_EQ(polairedubateau->enronof->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(knew, c.checked ? 1 : 0);
    }
}

// One long run in which each block uses the folder and files left by the one before. The name in
// the main window's combo box gives the file names, Aurora.pl and Aurora.pol.
TEST(SettingsWindow, CopyFolder)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    polairedubateau->ComboBox1->setText(QStringLiteral("Aurora"));
    const QString copies = program.folder.file(QStringLiteral("copies"));
    QDir().mkpath(copies);

    // Cancelled: unticked, empty and hidden; the dialog opened at home.
    program.dialogs.expectFolder(std::nullopt);
    // Ticking the box opens the folder dialog at once, so its answer has to be queued beforehand.
    confport->CheckBox1->setChecked(true);
    EXPECT_EQ(program.dialogs.lastStart(), QDir::homePath());
    EXPECT_FALSE(confport->CheckBox1->checked());
    EXPECT_TRUE(confport->Label1->caption().isEmpty());
    EXPECT_FALSE(confport->Label1->visible());
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));

    // Chosen: the current polar saved at once, with its copy.
    program.dialogs.expectFolder(copies);
    confport->CheckBox1->setChecked(true);
    EXPECT_TRUE(confport->CheckBox1->checked());
    EXPECT_EQ(confport->Label1->caption(), copies);
    EXPECT_TRUE(confport->Label1->visible());
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
    EXPECT_EQ(program.folder.read(QStringLiteral("copies/Aurora.pol")),
              program.folder.read(QStringLiteral("polaires/ocpn/Aurora.pol")));
    // Guards the comparison above: two empty reads would be equal too.
    EXPECT_EQ(program.folder.read(QStringLiteral("copies/Aurora.pol")).size(), 958);

    // A click on the empty part of the port frame saves again, a click on
    // a control inside it does not; changing the folder saves too, even
    // when cancelled.
    confport->show();
    QApplication::processEvents();
    // The copy is deleted before each action, so finding it again proves that this action saved
    // it.
    QFile::remove(copies + QStringLiteral("/Aurora.pol"));
    // The label lies inside the frame but takes its own click, which must not reach the frame's
    // handler.
    QTest::mouseClick(confport->Label2, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));
    QTest::mouseClick(confport->GroupBox1, Qt::LeftButton, {}, QPoint(180, 75));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));
    confport->hide();
    QFile::remove(copies + QStringLiteral("/Aurora.pol"));
    program.dialogs.expectFolder(std::nullopt);
    confport->Changethisdirectory1Click();
    // Once a folder is chosen the dialog starts there and no longer at home.
    EXPECT_EQ(program.dialogs.lastStart(), copies);
    EXPECT_EQ(confport->Label1->caption(), copies);
    EXPECT_TRUE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));

    // Browsing opens nothing.
    program.dialogs.expectOpenFile(copies + QStringLiteral("/Aurora.pol"));
    confport->Seethefilesinthatdirectory1Click();
    EXPECT_EQ(program.dialogs.lastStart(), copies);
    EXPECT_EQ(program.dialogs.lastFilter(), QStringLiteral("pol (*.pol)"));
    EXPECT_EQ(polaireencours, QStringLiteral("Aurora"));

    // Unticking forgets the folder; the closing stores what is shown.
    confport->CheckBox1->setChecked(false);
    EXPECT_TRUE(confport->Label1->caption().isEmpty());
    EXPECT_FALSE(confport->Label1->visible());
    program.dialogs.expectFolder(copies);
    confport->CheckBox1->setChecked(true);
    ASSERT_TRUE(confport->closeByUser());
    // The path is stored in Windows-1252 with a CR LF ending, so the expected bytes are encoded
    // the same way.
    EXPECT_EQ(config(program, "confrecup"), tk::files::encode1252(copies) + "\r\n");
}

// The settings may hold a Windows path, such as C:\, which is no folder on this system. The box is
// still ticked from it, but the export must neither fail nor write a file under an odd name.
TEST(SettingsWindow, CopyFolderFromAnotherSystemStartsAtHome)
{
    testenv::Program program;
    allSentences(program);
    writeConfig(program, "confrecup", "C:\\\r\n");
    program.create();
    polairedubateau->ComboBox1->setText(QStringLiteral("Aurora"));
    ASSERT_TRUE(confport->CheckBox1->checked());
    // Not a folder here: the export stays in the polar folder alone.
    confport->GroupBox1->onClick();
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/ocpn/Aurora.pol")));
    // A backslash is an ordinary character in a file name here, so a careless join would create a
    // file whose name begins with "C:\". The program's folder is searched for one, and the two
    // lines below try the name joined with and without a slash.
    EXPECT_EQ(tk::files::list(program.folder.path(), QStringLiteral("*.pol")).size(), 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("C:\\/Aurora.pol")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("C:\\Aurora.pol")));
    program.dialogs.expectFolder(std::nullopt);
    confport->Changethisdirectory1Click();
    EXPECT_EQ(program.dialogs.lastStart(), QDir::homePath());
}

TEST(SettingsWindow, ButtonsOpenTheBoatNameAndColourDialogs)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    // A left-over choice: the button must set it back to 0 before the dialog opens, which is why
    // the check runs inside the modal handler and not after it.
    choixdescouleurs::choixcouleur = 3;
    program.dialogs.expectModal(QStringLiteral("lescoul"),
                                [](tk::Form &) { EXPECT_EQ(choixdescouleurs::choixcouleur, 0); });
    confport->BitBtn2Click();
    program.dialogs.expectModal(QStringLiteral("nomboat"));
    confport->BitBtn1Click();
}
