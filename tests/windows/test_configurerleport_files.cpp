// The settings window's files: read at creation and activation, written
// at closing; damaged and write-protected files.

#include "comport/comcombobox.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/golden.h"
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

// Runs without any configuration file written beforehand, so the values expected after create()
// are the program's own starting values. The three stages depend on each other: creation sets the
// variables, the activation fills the controls and the main window's readouts, and the closing
// writes what both hold.
TEST(SettingsWindow, FirstStartReadsTheDesignAndFirstClosingWritesTheFifteenFiles)
{
    testenv::Program program;
    program.create();
    // Creation: no box, the port named by nothing and at 9600 baud.
    EXPECT_TRUE(program.dialogs.shown().isEmpty());
    // The port name is still empty here. The activation puts None into ComComboBox1, and the
    // closing carries that None into confportgps.por and into Label23, which is why Label23 is
    // checked both here and at the end.
    EXPECT_EQ(confport->portgps->port(), QString());
    EXPECT_EQ(confport->portgps->baudRate(), 9600);
    EXPECT_FALSE(confport->portgps->connected());
    EXPECT_EQ(polairedubateau->Label23->caption(), QString());
    // These numbers come back twice further on: inside the readouts the activation writes, and as
    // hexadecimal bytes in the files. The 100 of kpourcent, for instance, becomes "% 100" and then
    // the byte 64.
    EXPECT_EQ(seuilecart, 5);
    EXPECT_EQ(seuilecartvvent, 4);
    EXPECT_EQ(seuilecartdirvent, 4);
    EXPECT_EQ(dureemoyenne, 10);
    EXPECT_EQ(kpourcent, 100);
    EXPECT_EQ(rangesw, 2);
    EXPECT_EQ(rangeaw, 4);
    EXPECT_EQ(knew, 0);
    // The caption checked next ends in a single F, while the design's caption, seen in the
    // confknew 1 case, ends in two. The text therefore tells whether the change of the box has run
    // its handler.
    EXPECT_FALSE(confport->CheckBox2->checked());
    // Unchecking the design's tick wrote the switch's caption.
    EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording OF"));
    // The folder ocpn/ goes with type 0, the byte expected in conftype after the closing.
    EXPECT_EQ(configurerleport::reptype, QStringLiteral("ocpn/"));
    EXPECT_FALSE(confport->CheckBox1->checked());
    EXPECT_FALSE(confport->Label1->visible());
    EXPECT_EQ(polairedubateau->Label12->caption(), QStringLiteral("Réel"));
    EXPECT_EQ(polairedubateau->Label13->caption(), QStringLiteral("Speedo"));

    // The window shown: both warnings, no source, the readouts written.
    polairedubateau->Timer1->setEnabled(true);
    // Expected dialogs have to be registered before the call that raises them, hence this line
    // ahead of FormActivate.
    expectSourceWarnings(program);
    confport->FormActivate();
    EXPECT_EQ(confport->caption(), QStringLiteral("Configure "));
    EXPECT_EQ(confport->ComComboBox1->text(), QStringLiteral("None"));
    EXPECT_EQ(confport->ComComboBox2->text(), QStringLiteral("9600"));
    // With no sentence ticked there is no wind or speed source to choose from, so both groups show
    // no item and are disabled, while donnevent and donnevitesse keep their 0.
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), -1);
    EXPECT_FALSE(confport->RadioGroup2->enabled());
    EXPECT_EQ(confport->RadioGroup3->itemIndex(), -1);
    EXPECT_FALSE(confport->RadioGroup3->enabled());
    // The timer was switched on just before the activation, so finding it off proves that the
    // activation stopped it.
    EXPECT_FALSE(polairedubateau->Timer1->enabled());
    EXPECT_EQ(polairedubateau->rangeswind->caption(), QStringLiteral("Swind : 2"));
    EXPECT_EQ(polairedubateau->rangedwind->caption(), QStringLiteral("Dwind : 4"));
    EXPECT_EQ(polairedubateau->pourcent->caption(), QStringLiteral("% 100"));
    EXPECT_EQ(polairedubateau->Label19->caption(), QStringLiteral("Avg / 10"));
    // Two blanks stand before the 5, whereas the value 3 gives "Dif sboat 3" with one. The
    // expected texts are exact, blanks included.
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  5"));
    EXPECT_EQ(polairedubateau->ecartvvent->caption(), QStringLiteral("Dif swind 4"));
    EXPECT_EQ(polairedubateau->ecartdirvent->caption(), QStringLiteral("Dif dirwind 4"));
    EXPECT_EQ(donnevent, 0);
    EXPECT_EQ(donnevitesse, 0);

    // Closing is what saves the settings, so the file checks below mean nothing unless the window
    // really closed. ASSERT stops the test here if it refused.
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_FALSE(confport->portgps->connected());
    struct Expected {
        const char *name;
        QByteArray bytes;
    };
    // Three layouts occur. Text files end in CR LF, except confvportgps.por, which has no line
    // end. Most numbers take one byte, such as 0a for the average of 10, but confdonnevitesse
    // takes four. confphases.por holds five bytes, one per sentence flag.
    const std::vector<Expected> files = {
        {"confrangesw", "2\r\n"},
        {"confrangeaw", "4\r\n"},
        {"confkpourcent", QByteArray::fromHex("64")},
        {"confmoyenne", QByteArray::fromHex("0a")},
        {"confecart", QByteArray::fromHex("05")},
        {"confecartvvent", QByteArray::fromHex("04")},
        {"confecartdirvent", QByteArray::fromHex("04")},
        {"confdonnevent", QByteArray::fromHex("00")},
        {"confdonnevitesse", QByteArray::fromHex("00000000")},
        {"confrecup", "\r\n"},
        {"confportgps.por", "None\r\n"},
        {"confvportgps.por", "9600"},
        {"confphases.por", QByteArray::fromHex("0000000000")},
        {"conftype", QByteArray::fromHex("00")},
        {"confknew", QByteArray::fromHex("00")},
    };
    // The file name is streamed into the failure message because the comparison itself would show
    // just bytes.
    for (const Expected &e : files)
        EXPECT_EQ(config(program, e.name), e.bytes) << e.name;
    // The loop above would not notice an unexpected sixteenth file; the count does.
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("config")), QStringLiteral("*")).size(), 15);
    EXPECT_EQ(polairedubateau->Label23->caption(), QStringLiteral("None"));
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  5"));
}

// Each case writes one or two files before the start and checks what the creation made of them.
// Settings without a file keep their first start values, which is how several cases tell a value
// that was read from one that was refused.
TEST(SettingsWindow, FilesReadAtCreation)
{
    // The check is a function because its expectations look at global windows and variables that
    // have the right content only after the case's program was created.
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, QByteArray>> files;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"confecart 7 keeps 5 nds",
         {{"confecart", QByteArray::fromHex("07")}},
         [] {
             // The speed difference has a fixed set of choices and 7 is none of them, so the group
             // stays on item 2, which stands for 5. The next case shows an accepted value: 3
             // selects item 1.
             EXPECT_EQ(confport->RadioGroup5->itemIndex(), 2);
             EXPECT_EQ(seuilecart, 5);
         }},
        {"confecart 3",
         {{"confecart", QByteArray::fromHex("03")}},
         [] {
             EXPECT_EQ(confport->RadioGroup5->itemIndex(), 1);
             EXPECT_EQ(seuilecart, 3);
             EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat 3"));
         }},
        {"conftype FF",
         {{"conftype", QByteArray::fromHex("ff")}},
         [] {
             // Type 0 gives ocpn/ and 1 gives maxs/. The bytes FF and 05 both end at qtv/, so a
             // byte outside the known types is taken as the last choice and not as the first.
             EXPECT_EQ(confport->RadioGroup4->itemIndex(), 2);
             EXPECT_EQ(configurerleport::reptype, QStringLiteral("qtv/"));
         }},
        {"conftype 5",
         {{"conftype", QByteArray::fromHex("05")}},
         [] { EXPECT_EQ(configurerleport::reptype, QStringLiteral("qtv/")); }},
        {"conftype 1",
         {{"conftype", QByteArray::fromHex("01")}},
         [] { EXPECT_EQ(configurerleport::reptype, QStringLiteral("maxs/")); }},
        {"confdonnevitesse -1",
         {{"confdonnevitesse", QByteArray::fromHex("ffffffff")}},
         [] {
             // The four bytes are read as a signed number, so FF FF FF FF is -1. That means no
             // speed source: no item is selected, Label15 shows the warning and Label12 is
             // emptied.
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), -1);
             EXPECT_EQ(donnevitesse, -1);
             EXPECT_EQ(polairedubateau->Label15->caption(), QStringLiteral("No speed data !"));
             EXPECT_EQ(polairedubateau->Label12->caption(), QString());
         }},
        {"confdonnevitesse 00 00 00 01 is not GPS",
         {{"confdonnevitesse", QByteArray::fromHex("00000001")}},
         [] {
             // The number is stored with its lowest byte first. 00 00 00 01 is therefore 16777216,
             // which is no valid choice and gives 0, while 01 00 00 00 in the next case is 1 and
             // selects GPS.
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), 0);
             EXPECT_EQ(donnevitesse, 0);
         }},
        {"confdonnevitesse 1",
         {{"confdonnevitesse", QByteArray::fromHex("01000000")}},
         [] {
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), 1);
             EXPECT_EQ(donnevitesse, 1);
             EXPECT_EQ(polairedubateau->Label13->caption(), QStringLiteral("GPS"));
         }},
        {"confdonnevent 2 without wind sentences",
         {{"confdonnevent", QByteArray::fromHex("02")}, {"confphases.por", QByteArray::fromHex("0100010000")}},
         [] {
             // The variable and its control may differ. Flags 1 0 1 0 0 offer no wind source, so
             // the group shows no item, yet donnevent keeps the 2 that was read.
             EXPECT_EQ(confport->RadioGroup2->itemIndex(), -1);
             EXPECT_EQ(donnevent, 2);
         }},
        {"confdonnevent 1",
         {{"confdonnevent", QByteArray::fromHex("01")}},
         [] {
             EXPECT_EQ(confport->RadioGroup2->itemIndex(), 1);
             EXPECT_EQ(polairedubateau->Label12->caption(), QStringLiteral("Apparent"));
         }},
        {"confphases 1 0 2 1 1",
         {{"confphases.por", QByteArray::fromHex("0100020101")}},
         [] {
             // Flag 0 belongs to CheckListBox1 and flags 1 to 4 to items 0 to 3 of CheckListBox2.
             // Here flag 2 holds 2: phrases keeps that value, but item 1 stays unticked, because a
             // tick needs exactly 1. Flags 3 and 4 are 1 and tick items 2 and 3.
             EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{1, 0, 2, 1, 1}));
             EXPECT_TRUE(confport->CheckListBox1->checked(0));
             EXPECT_FALSE(confport->CheckListBox2->checked(0));
             EXPECT_FALSE(confport->CheckListBox2->checked(1));
             EXPECT_TRUE(confport->CheckListBox2->checked(2));
             EXPECT_TRUE(confport->CheckListBox2->checked(3));
             // No confdonnevitesse is written in this case, so item 1 follows from the sentence
             // flags. The group is disabled because they leave a single speed source, whereas the
             // wind source can still be chosen.
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), 1);
             EXPECT_FALSE(confport->RadioGroup3->enabled());
             EXPECT_TRUE(confport->RadioGroup2->enabled());
         }},
        {"confrangesw 1.5 with a blank",
         {{"confrangesw", "1.5 \r\n"}},
         [] {
             // The line end is taken off but the blank before it is not, and "1.5 " with its blank
             // does not convert. The range becomes 0 while the edit field shows the text as it was
             // read.
             EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1.5 "));
             EXPECT_EQ(rangesw, 0);
         }},
        {"confrangesw with a comma",
         {{"confrangesw", "1,5\r\n"}, {"confrangeaw", "abc\r\n"}},
         [] {
             // A decimal comma is not accepted, so "1,5" gives 0 just as "abc" does. Neither falls
             // back to the starting values 2 and 4.
             EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1,5"));
             EXPECT_EQ(rangesw, 0);
             EXPECT_EQ(confport->Edit2->text(), QStringLiteral("abc"));
             EXPECT_EQ(rangeaw, 0);
         }},
        {"empty confrangesw",
         {{"confrangesw", ""}, {"confrangeaw", "2.5\r\n"}},
         [] {
             // An empty text file counts as an empty line and raises no error box, unlike an empty
             // number file, which the damaged file test expects to be reported.
             EXPECT_EQ(confport->Edit1->text(), QString());
             EXPECT_EQ(rangesw, 0);
             EXPECT_EQ(rangeaw, 2.5);
         }},
        {"port speed without a line end",
         {{"confvportgps.por", "19200"}, {"confportgps.por", "COM4\r\n"}},
         [] {
             // A last line without a line end is read in full. The cases that follow cover the
             // other speeds: Custom sets 4800 baud, and a text naming no rate leaves the 9600 of a
             // first start.
             EXPECT_EQ(confport->portgps->baudRate(), 19200);
             EXPECT_EQ(configurerleport::nomportgps, QStringLiteral("COM4"));
             EXPECT_EQ(confport->portgps->port(), QStringLiteral("COM4"));
             EXPECT_EQ(polairedubateau->Label23->caption(), QStringLiteral("COM4"));
         }},
        {"port speed with a line end",
         {{"confvportgps.por", "19200\r\n"}},
         [] { EXPECT_EQ(configurerleport::vitesseport, QStringLiteral("19200")); }},
        {"port speed Custom", {{"confvportgps.por", "Custom"}}, [] { EXPECT_EQ(confport->portgps->baudRate(), 4800); }},
        {"port speed naming no rate",
         {{"confvportgps.por", "fast"}},
         [] { EXPECT_EQ(confport->portgps->baudRate(), 9600); }},
        {"copy folder in Windows-1252",
         {{"confrecup", "/tmp/Donn\xe9"
                        "es\r\n"}},
         [] {
             // The literal is split after \xe9 because a hexadecimal escape takes every
             // hexadecimal digit that follows. Unsplit, the e of "es" would be read as part of the
             // character's code.
             EXPECT_EQ(confport->Label1->caption(), QStringLiteral("/tmp/Données"));
             // A copy folder in the file ticks the box and shows the label; at a first start both
             // are off.
             EXPECT_TRUE(confport->CheckBox1->checked());
             EXPECT_TRUE(confport->Label1->visible());
         }},
        {"confknew 1",
         {{"confknew", QByteArray::fromHex("01")}},
         [] {
             // The design has this box ticked already, so setting it to ticked for the value 1 is
             // no change and its handler does not run.
             EXPECT_TRUE(confport->CheckBox2->checked());
             EXPECT_EQ(knew, 1);
             // The box did not change: the switch keeps its design caption.
             EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording OFF"));
         }},
    };
    // A new program per case keeps the settings of one case out of the next. The windows are
    // reached through global pointers, so each program has to be gone before another is created.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testenv::Program program;
        // The files must be in place before create(), since that is when they are read.
        for (const auto &[name, bytes] : c.files)
            writeConfig(program, name, bytes);
        program.create();
        // Odd but complete content is taken or replaced silently. None of these cases may raise a
        // box.
        EXPECT_TRUE(program.dialogs.shown().isEmpty());
        c.check();
    }
}

namespace {

// What a record file's setting shows once read: its variable and its control.
std::string settingOf(const QString &file)
{
    // Joins the selected item and the variable into one text, so that a single comparison catches
    // either of them being off. For the starting speed difference it gives "item 2, value 5".
    const auto group = [](const tk::RadioGroup *g, long long v) {
        return "item " + std::to_string(g->itemIndex()) + ", value " + std::to_string(v);
    };
    if (file == QLatin1String("confecart"))
        return group(confport->RadioGroup5, seuilecart);
    if (file == QLatin1String("confecartvvent"))
        return group(confport->RadioGroup1, seuilecartvvent);
    if (file == QLatin1String("confecartdirvent"))
        return group(confport->RadioGroup7, seuilecartdirvent);
    if (file == QLatin1String("confmoyenne"))
        return group(confport->RadioGroup6, dureemoyenne);
    if (file == QLatin1String("confkpourcent"))
        return group(confport->RadioGroup8, kpourcent);
    if (file == QLatin1String("confdonnevent"))
        return group(confport->RadioGroup2, donnevent);
    if (file == QLatin1String("confdonnevitesse"))
        return group(confport->RadioGroup3, donnevitesse);
    if (file == QLatin1String("confknew"))
        return std::string(confport->CheckBox2->checked() ? "checked" : "unchecked") + ", value " +
               std::to_string(knew);
    // The export type is compared through its folder name, which is what the type is turned into
    // once read.
    if (file == QLatin1String("conftype"))
        return "item " + std::to_string(confport->RadioGroup4->itemIndex()) + ", " +
               configurerleport::reptype.toStdString();
    // Lists the raw flags first and then the ticked boxes. Flags 1 1 1 0 1 give "1 1 1 0 1 RMC 0 1
    // 3 ", the last digits being item numbers in CheckListBox2 and not flag numbers.
    if (file == QLatin1String("confphases.por")) {
        std::string out;
        for (const std::uint8_t flag : configurerleport::phrases)
            out += std::to_string(flag) + " ";
        out += confport->CheckListBox1->checked(0) ? "RMC " : "";
        for (int i = 0; i < 4; ++i)
            out += confport->CheckListBox2->checked(i) ? std::to_string(i) + " " : "";
        return out;
    }
    // ADD_FAILURE lets the function go on to its return; the ASSERT macros cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no setting for " << file.toStdString();
    return {};
}

} // namespace

// For each number file in turn, starts with good settings everywhere except in that file, which is
// too short for its record. The damaged setting must look as at a first start, the others as they
// were saved.
TEST(SettingsWindow, DamagedFileIsReportedOnceReadsAsAMissingOneAndSparesTheOthers)
{
    struct Case {
        const char *file;
        // Empty for the one-byte files. The two longer records are cut instead: three bytes of
        // four for confdonnevitesse and three of five for confphases.por.
        QByteArray damaged;
        QByteArray saved; // what the closing writes into the file
        bool noSentence;  // no sentence flag read: the source checks warn
    };
    // The first start's values, which a missing file leaves.
    std::map<QString, std::string> firstStart;
    {
        // The inner block ends this program before the cases create theirs. The settings are kept
        // as text, since the controls they come from go with it.
        testenv::Program program;
        program.create();
        for (const char *f : {"confecart", "confecartvvent", "confecartdirvent", "confmoyenne", "confkpourcent",
                              "confdonnevent", "confdonnevitesse", "confknew", "conftype", "confphases.por"})
            firstStart[QLatin1String(f)] = settingOf(QLatin1String(f));
    }
    // The saved column repeats the first start's values, for example 05 for confecart, because the
    // closing writes what the program holds and not what the file held.
    const std::vector<Case> cases = {
        {"confecart", {}, QByteArray::fromHex("05"), false},
        {"confecartvvent", {}, QByteArray::fromHex("04"), false},
        {"confecartdirvent", {}, QByteArray::fromHex("04"), false},
        {"confmoyenne", {}, QByteArray::fromHex("0a"), false},
        {"confkpourcent", {}, QByteArray::fromHex("64"), false},
        {"confdonnevent", {}, QByteArray::fromHex("00"), false},
        {"confdonnevitesse", QByteArray::fromHex("010000"), QByteArray::fromHex("00000000"), false},
        {"confknew", {}, QByteArray::fromHex("00"), false},
        {"conftype", {}, QByteArray::fromHex("00"), false},
        // No flag read, not even those before the end.
        {"confphases.por", QByteArray::fromHex("010101"), QByteArray::fromHex("0000000000"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        testenv::Program program;
        // Every setting away from the first start, so that a value not read
        // shows.
        testenv::Settings settings;
        // The port None goes with the "No port COM !" message that the main window's activation is
        // expected to show below.
        settings.port = QStringLiteral("None");
        // The cut file holds 1 1 1, the same as the first three flags here. If these were read
        // before the end was noticed, the comparison with the first start's text would fail.
        settings.sentences = {1, 1, 1, 0, 1};
        settings.wind = 1;
        settings.boatSpeed = 1;
        settings.average = 5;
        settings.percent = 75;
        settings.maxSpeedDiff = 3;
        settings.maxWindSpeedDiff = 2;
        settings.maxWindAngleDiff = 10;
        settings.higherOnly = 1;
        settings.exportType = 1;
        settings.speedRange = QStringLiteral("1.5");
        settings.angleRange = QStringLiteral("3");
        testenv::writeSettings(program.folder.path(), settings);
        // The copy has to be made after the good settings are written and before one file is
        // damaged, so that it holds the bytes every undamaged file should have at the end.
        std::map<QString, QByteArray> before;
        for (const char *f : fifteen)
            before[QLatin1String(f)] = config(program, f);
        writeConfig(program, c.file, c.damaged);

        // Reported once, naming the file; the start and the main window's
        // activation read every other file.
        program.dialogs.expectError(QLatin1String(c.file));
        program.create();
        EXPECT_EQ(settingOf(QLatin1String(c.file)), firstStart[QLatin1String(c.file)]);
        if (c.noSentence)
            expectSourceWarnings(program);
        // No second error is expected for the damaged file: one report has to cover both the
        // creation and this activation.
        program.dialogs.expectMessage(QStringLiteral("No port COM !"));
        tk::fire([] { polairedubateau->FormActivate(); });
        EXPECT_TRUE(program.dialogs.allConsumed());
        const auto other = [&](const char *f) { return QLatin1String(c.file) != QLatin1String(f); };
        // The braces around the checks keep the macro, which expands to an if with an else, clear
        // of the surrounding condition. A setting is skipped when its own file is the damaged one.
        if (other("confecart")) {
            EXPECT_EQ(seuilecart, 3);
        }
        if (other("confkpourcent")) {
            EXPECT_EQ(kpourcent, 75);
        }
        if (other("confknew")) {
            EXPECT_EQ(knew, 1);
        }
        if (other("confecartdirvent")) {
            EXPECT_EQ(seuilecartdirvent, 10);
        }
        // No case damages the two range files, so these checks need no condition.
        EXPECT_EQ(rangesw, 1.5);
        EXPECT_EQ(polairedubateau->rangedwind->caption(), QStringLiteral("Dwind : 3"));

        // Closing writes the first start's value into the damaged file and
        // every other file as it was read.
        ASSERT_TRUE(confport->closeByUser());
        for (const char *f : fifteen) {
            // The damaged file is compared with its first start bytes and the rest with the copy
            // made before the damage.
            const QByteArray expected = QLatin1String(f) == QLatin1String(c.file) ? c.saved : before[QLatin1String(f)];
            // Compared as hexadecimal text so that a failure shows readable bytes.
            EXPECT_EQ(config(program, f).toHex().toStdString(), expected.toHex().toStdString()) << f;
        }
    }
}

// Complements the test above: a short file met at creation leaves the first start's value, but one
// met at a later activation leaves the value already read. Both passes must end alike, apart from
// the error boxes.
TEST(SettingsWindow, DamagedFileReadLaterLeavesTheSettingAsAMissingOneDoes)
{
    // Read well at the start, then cut short: the activation leaves the
    // value the start read, as it does when the file is gone.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        testenv::Program program;
        allSentences(program);
        // The values 3 and 1 differ from the first start's 5 and 0, so a fall back to those would
        // show.
        writeConfig(program, "confecart", QByteArray::fromHex("03"));
        writeConfig(program, "confknew", QByteArray::fromHex("01"));
        program.create();
        // Without these values read at the start, the checks after the activation would prove
        // nothing.
        ASSERT_EQ(seuilecart, 3);
        ASSERT_EQ(knew, 1);
        for (const char *f : {"confecart", "confknew"}) {
            if (damaged)
                writeConfig(program, f, {});
            else
                QFile::remove(program.folder.file(QStringLiteral("config/") + QLatin1String(f)));
        }
        // A damaged file is reported, a missing one is passed over in silence.
        if (damaged) {
            program.dialogs.expectError(QStringLiteral("confecart"));
            program.dialogs.expectError(QStringLiteral("confknew"));
        }
        tk::fire([] { confport->FormActivate(); });
        EXPECT_TRUE(program.dialogs.allConsumed());
        EXPECT_EQ(confport->RadioGroup5->itemIndex(), 1);
        EXPECT_EQ(seuilecart, 3);
        EXPECT_TRUE(confport->CheckBox2->checked());
        EXPECT_EQ(knew, 1);
    }
}

TEST(SettingsWindow, WriteProtectedFileIsNeitherReadNorWritten)
{
    testenv::Program program;
    writeConfig(program, "confecart", QByteArray::fromHex("03"));
    // Read permission stays and just the write permission goes, yet the 3 in the file must not
    // reach the setting: the group keeps item 2 with its value 5.
    QFile::setPermissions(program.folder.file(QStringLiteral("config/confecart")),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    allSentences(program);
    program.create();
    EXPECT_EQ(confport->RadioGroup5->itemIndex(), 2);
    EXPECT_EQ(seuilecart, 5);
    // Gives the closing a changed choice to save, so that the 03 still in the file afterwards
    // shows it was left alone.
    confport->RadioGroup5->setItemIndex(3);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_EQ(config(program, "confecart"), QByteArray::fromHex("03"));
    // The protected file does not stop the closing from saving the others.
    EXPECT_EQ(config(program, "confecartvvent"), QByteArray::fromHex("04"));
}

// Sends the golden files through the program: read at creation, shown, then written again, and the
// bytes have to come out unchanged.
TEST(SettingsWindow, GoldenFilesReadAtCreationAndWrittenAgainAtClosing)
{
    struct Case {
        const char *file;
        // Called after the program is created; the lambdas look up the global controls and
        // variables at that moment.
        std::function<QString()> read; // what the program took from the file
        const char *expected;
    };
    // Taking a double gives one conversion for integers and ranges alike: 75 becomes "75" and 1.5
    // becomes "1.5".
    const auto number = [](double v) { return QString::number(v); };
    const std::vector<Case> cases = {
        {"confrangesw", [&] { return confport->Edit1->text() + QLatin1Char(' ') + number(rangesw); }, "1.5 1.5"},
        {"confrangeaw", [&] { return confport->Edit2->text() + QLatin1Char(' ') + number(rangeaw); }, "2.5 2.5"},
        {"confkpourcent", [&] { return number(kpourcent); }, "75"},
        {"confmoyenne", [&] { return number(dureemoyenne); }, "15"},
        {"confecart", [&] { return number(seuilecart); }, "3"},
        {"confecartvvent", [&] { return number(seuilecartvvent); }, "10"},
        {"confecartdirvent", [&] { return number(seuilecartdirvent); }, "1"},
        {"confdonnevent", [&] { return number(donnevent); }, "1"},
        {"confdonnevitesse", [&] { return number(donnevitesse); }, "1"},
        {"confrecup", [&] { return confport->Label1->caption(); }, "C:\\Voile\\Envoi été €"},
        {"confportgps.por", [&] { return configurerleport::nomportgps; }, "None"},
        {"confvportgps.por", [&] { return configurerleport::vitesseport; }, "4800"},
        {"confphases.por",
         [&] {
             // Puts the five flags side by side, so bytes 1 1 0 1 0 read as 11010.
             QString flags;
             for (std::uint8_t f : configurerleport::phrases)
                 flags += QString::number(f);
             return flags;
         },
         "11010"},
        {"conftype",
         [&] { return number(confport->RadioGroup4->itemIndex()) + QLatin1Char(' ') + configurerleport::reptype; },
         "1 maxs/"},
        {"confknew", [&] { return number(knew); }, "1"},
    };
    testenv::Program program;
    for (const Case &c : cases)
        program.folder.write(QStringLiteral("config/") + QLatin1String(c.file),
                             testenv::golden(QStringLiteral("settings/") + QLatin1String(c.file)));
    program.create();
    // The expected texts are decoded as UTF-8 because the copy folder contains accented letters
    // and a euro sign.
    for (const Case &c : cases)
        EXPECT_EQ(c.read(), QString::fromUtf8(c.expected)) << c.file;

    // Shown, the window puts the port and its speed into its lists, which
    // the closing writes.
    confport->FormActivate();
    // The files are removed once read, so those found later can only come from the closing. Left
    // in place, they would pass the comparison even if nothing had been written.
    for (const Case &c : cases)
        QFile::remove(program.folder.file(QStringLiteral("config/") + QLatin1String(c.file)));
    ASSERT_TRUE(confport->closeByUser());
    for (const Case &c : cases) {
        const QString file = QLatin1String(c.file);
        EXPECT_TRUE(testenv::sameBytes(program.folder.read(QStringLiteral("config/") + file),
                                       QStringLiteral("settings/") + file));
    }
}
