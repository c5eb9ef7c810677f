// The settings window: its files read at creation and activation and
// written at closing, the source checks, the controls, and the port.

#include "comport/comcombobox.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"
#include "toolkit/files.h"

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
using configurerleport::confport;
using configurerleport::Tconfport;

namespace {

// Colours that the tests set or compare: red is the sentence list's colour that keeps the recorder
// off and the switch's look for OF, green its look for ON, and lime the port label's colour once
// the port is open.
const QColor red(255, 0, 0);
const QColor green(0, 128, 0);
const QColor lime(0, 255, 0);

// The settings files under config/ by name. The tests on damaged files and on the failed port walk
// through this list, so a settings file that the window gains must be added here too, or those
// tests do not look at it.
const char *const fifteen[] = {"confrangesw",     "confrangeaw",      "confkpourcent",  "confmoyenne",      "confecart",
                               "confecartvvent",  "confecartdirvent", "confdonnevent",  "confdonnevitesse", "confrecup",
                               "confportgps.por", "confvportgps.por", "confphases.por", "conftype",         "confknew"};

// A file that cannot be opened reads as empty bytes. A comparison with bytes that are not empty
// therefore also proves that the file is there, while one with empty bytes does not.
QByteArray config(const testenv::Program &program, const char *name)
{
    return program.folder.read(QStringLiteral("config/") + QLatin1String(name));
}

// Replaces the whole file. The tests call it before program.create(), because the window reads its
// settings while it is being created.
void writeConfig(const testenv::Program &program, const char *name, const QByteArray &bytes)
{
    program.folder.write(QStringLiteral("config/") + QLatin1String(name), bytes);
}

// Every sentence on: the source checks stay silent.
void allSentences(const testenv::Program &program)
{
    // One byte for each sentence: the first belongs to CheckListBox1 and the other four, in order,
    // to CheckListBox2. A box is ticked by the value 1.
    writeConfig(program, "confphases.por", QByteArray(5, '\x01'));
}

// Queues the two boxes in the order they come, speed before wind. Call it before the step that
// shows them, since the answers must be waiting by then.
void expectSourceWarnings(testenv::Program &program)
{
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
}

} // namespace

// Takes one program through creation, activation and closing without a single settings file to
// start from. The stages build on each other: creation leaves the design's values, activation
// finds no sentence ticked and takes both sources away, and closing saves what is then in force.
TEST(SettingsWindow, FirstStartReadsTheDesignAndFirstClosingWritesTheFifteenFiles)
{
    testenv::Program program;
    program.create();
    // Creation: no box, the port named by nothing and at 9600 baud.
    EXPECT_TRUE(program.dialogs.shown().isEmpty());
    EXPECT_EQ(confport->portgps->port(), QString());
    EXPECT_EQ(confport->portgps->baudRate(), 9600);
    EXPECT_FALSE(confport->portgps->connected());
    EXPECT_EQ(polairedubateau->Label23->caption(), QString());
    EXPECT_EQ(seuilecart, 5);
    EXPECT_EQ(seuilecartvvent, 4);
    EXPECT_EQ(seuilecartdirvent, 4);
    EXPECT_EQ(dureemoyenne, 10);
    EXPECT_EQ(kpourcent, 100);
    EXPECT_EQ(rangesw, 2);
    EXPECT_EQ(rangeaw, 4);
    EXPECT_EQ(knew, 0);
    EXPECT_FALSE(confport->CheckBox2->checked());
    // Unchecking the design's tick wrote the switch's caption.
    EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording OF"));
    EXPECT_EQ(configurerleport::reptype, QStringLiteral("ocpn/"));
    EXPECT_FALSE(confport->CheckBox1->checked());
    EXPECT_FALSE(confport->Label1->visible());
    EXPECT_EQ(polairedubateau->Label12->caption(), QStringLiteral("Réel"));
    EXPECT_EQ(polairedubateau->Label13->caption(), QStringLiteral("Speedo"));

    // The window shown: both warnings, no source, the readouts written.
    polairedubateau->Timer1->setEnabled(true);
    // The recorder's timer was switched on just above, so that finding it off after the activation
    // shows that the source checks stopped it.
    expectSourceWarnings(program);
    confport->FormActivate();
    EXPECT_EQ(confport->caption(), QStringLiteral("Configure "));
    EXPECT_EQ(confport->ComComboBox1->text(), QStringLiteral("None"));
    EXPECT_EQ(confport->ComComboBox2->text(), QStringLiteral("9600"));
    // With all five flags at 0 there is nothing to choose from, so both groups lose their item and
    // are disabled. The variables donnevent and donnevitesse do not follow to -1: they stay at 0,
    // and 0 is what the closing saves.
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), -1);
    EXPECT_FALSE(confport->RadioGroup2->enabled());
    EXPECT_EQ(confport->RadioGroup3->itemIndex(), -1);
    EXPECT_FALSE(confport->RadioGroup3->enabled());
    EXPECT_FALSE(polairedubateau->Timer1->enabled());
    EXPECT_EQ(polairedubateau->rangeswind->caption(), QStringLiteral("Swind : 2"));
    EXPECT_EQ(polairedubateau->rangedwind->caption(), QStringLiteral("Dwind : 4"));
    EXPECT_EQ(polairedubateau->pourcent->caption(), QStringLiteral("% 100"));
    EXPECT_EQ(polairedubateau->Label19->caption(), QStringLiteral("Avg / 10"));
    // Two blanks before the number: the activation and the closing write this readout so, whereas
    // a choice in RadioGroup5 writes it with one. Later tests use the difference to tell which of
    // them wrote the label.
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  5"));
    EXPECT_EQ(polairedubateau->ecartvvent->caption(), QStringLiteral("Dif swind 4"));
    EXPECT_EQ(polairedubateau->ecartdirvent->caption(), QStringLiteral("Dif dirwind 4"));
    EXPECT_EQ(donnevent, 0);
    EXPECT_EQ(donnevitesse, 0);

    ASSERT_TRUE(confport->closeByUser());
    EXPECT_FALSE(confport->portgps->connected());
    struct Expected {
        const char *name;
        QByteArray bytes;
    };
    // The exact form of each file. Choices and small numbers take one byte (100 is 64 in
    // hexadecimal), the speed source takes four, and the tolerances, the copy folder and the port
    // name are text ending in CR LF. The port speed is text without a line end.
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
    for (const Expected &e : files)
        EXPECT_EQ(config(program, e.name), e.bytes) << e.name;
    // Listing the folder shows that the closing left nothing there besides the files compared
    // above.
    EXPECT_EQ(tk::files::list(program.folder.file(QStringLiteral("config")), QStringLiteral("*")).size(), 15);
    EXPECT_EQ(polairedubateau->Label23->caption(), QStringLiteral("None"));
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  5"));
}

// Each case starts a new program with just the files it names, so that the other settings stay at
// their design values. The checks run straight after creation, before any activation could change
// the sources.
TEST(SettingsWindow, FilesReadAtCreation)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, QByteArray>> files;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"confecart 7 keeps 5 nds",
         {{"confecart", QByteArray::fromHex("07")}},
         [] {
             // A stored number selects the item that stands for it, as 3 selects item 1 in the
             // next case. No item stands for 7, so the design's item 2 and its value 5 remain.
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
             // A type past the last item counts as the last one: FF here and 05 in the next case
             // both end at "qtv/".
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
             // Four FF bytes are -1 as a signed number. It is taken as a real value meaning no
             // source: the group has no item, the variable keeps -1 and the main window says so in
             // Label15.
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), -1);
             EXPECT_EQ(donnevitesse, -1);
             EXPECT_EQ(polairedubateau->Label15->caption(), QStringLiteral("No speed data !"));
             EXPECT_EQ(polairedubateau->Label12->caption(), QString());
         }},
        {"confdonnevitesse 00 00 00 01 is not GPS",
         {{"confdonnevitesse", QByteArray::fromHex("00000001")}},
         [] {
             // The lowest byte comes first, so these bytes are 16777216 and not 1. All four bytes
             // count, and the outcome is item 0, the speedo.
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
             // RMC and VHW are on and both wind sentences are off. The group is cleared for want
             // of a wind sentence, yet donnevent keeps the 2 from its file, so the group and its
             // variable may differ after creation.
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
             // The flags are kept as they were read, the 2 included, but a box needs exactly 1 to
             // be ticked. VHW, the third flag, is therefore off, RMC is left as the one speed
             // sentence, and the group is fixed on item 1, GPS.
             EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{1, 0, 2, 1, 1}));
             EXPECT_TRUE(confport->CheckListBox1->checked(0));
             EXPECT_FALSE(confport->CheckListBox2->checked(0));
             EXPECT_FALSE(confport->CheckListBox2->checked(1));
             EXPECT_TRUE(confport->CheckListBox2->checked(2));
             EXPECT_TRUE(confport->CheckListBox2->checked(3));
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), 1);
             EXPECT_FALSE(confport->RadioGroup3->enabled());
             EXPECT_TRUE(confport->RadioGroup2->enabled());
         }},
        {"confrangesw 1.5 with a blank",
         {{"confrangesw", "1.5 \r\n"}},
         [] {
             // The edit shows the text as stored, but the blank at the end keeps it from counting
             // as a number. The tolerance becomes 0 and does not fall back on the design's 2.
             EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1.5 "));
             EXPECT_EQ(rangesw, 0);
         }},
        {"confrangesw with a comma",
         {{"confrangesw", "1,5\r\n"}, {"confrangeaw", "abc\r\n"}},
         [] {
             // A decimal comma and plain letters come out the same way: the text is shown
             // unchanged and the tolerance is 0.
             EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1,5"));
             EXPECT_EQ(rangesw, 0);
             EXPECT_EQ(confport->Edit2->text(), QStringLiteral("abc"));
             EXPECT_EQ(rangeaw, 0);
         }},
        {"empty confrangesw",
         {{"confrangesw", ""}, {"confrangeaw", "2.5\r\n"}},
         [] {
             // Unlike the one-byte settings, a text file with nothing in it is no error. It gives
             // an empty edit and 0, and the reading goes on to the next file.
             EXPECT_EQ(confport->Edit1->text(), QString());
             EXPECT_EQ(rangesw, 0);
             EXPECT_EQ(rangeaw, 2.5);
         }},
        {"port speed without a line end",
         {{"confvportgps.por", "19200"}, {"confportgps.por", "COM4\r\n"}},
         [] {
             // The name and the speed reach the port object at creation, and the name also goes to
             // the main window's Label23, without the settings window having been shown.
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
             // Byte E9 is é in Windows-1252. The literal above is split right after it because a
             // hexadecimal escape takes in as many digits as follow, and the next letter, e, is
             // such a digit. A folder that is not empty also ticks the box and shows the label.
             EXPECT_EQ(confport->Label1->caption(), QStringLiteral("/tmp/Données"));
             EXPECT_TRUE(confport->CheckBox1->checked());
             EXPECT_TRUE(confport->Label1->visible());
         }},
        {"confknew 1",
         {{"confknew", QByteArray::fromHex("01")}},
         [] {
             EXPECT_TRUE(confport->CheckBox2->checked());
             EXPECT_EQ(knew, 1);
             // The box did not change: the switch keeps its design caption.
             EXPECT_EQ(polairedubateau->enronof->caption(), QStringLiteral("Recording OFF"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testenv::Program program;
        // Written before create, which is when they are read.
        for (const auto &[name, bytes] : c.files)
            writeConfig(program, name, bytes);
        program.create();
        // Odd contents pass in silence. A box is kept for files that end too early, which the next
        // test covers.
        EXPECT_TRUE(program.dialogs.shown().isEmpty());
        c.check();
    }
}

// Damaged means too short here: no byte where one is needed, three of the four bytes of
// confdonnevitesse, or three of the five flags. Each case damages one file among valid ones and
// follows it from the error at creation to the bytes that the closing writes.
TEST(SettingsWindow, DamagedFileIsReportedOnceTakesItsDesignValueAndSparesTheOthers)
{
    struct Case {
        const char *file;
        QByteArray damaged;
        std::function<void()> shows; // what the window and the variables show
        QByteArray saved;            // what the closing writes into the file
    };
    const std::vector<Case> cases = {
        {"confecart",
         {},
         [] {
             EXPECT_EQ(confport->RadioGroup5->itemIndex(), 2);
             EXPECT_EQ(seuilecart, 5);
         },
         QByteArray::fromHex("05")},
        {"confmoyenne",
         {},
         [] {
             EXPECT_EQ(confport->RadioGroup6->itemIndex(), 2);
             EXPECT_EQ(dureemoyenne, 10);
         },
         QByteArray::fromHex("0a")},
        {"confkpourcent",
         {},
         [] {
             EXPECT_EQ(confport->RadioGroup8->itemIndex(), 0);
             EXPECT_EQ(kpourcent, 100);
         },
         QByteArray::fromHex("64")},
        {"confdonnevent",
         {},
         [] {
             EXPECT_EQ(confport->RadioGroup2->itemIndex(), 0);
             EXPECT_EQ(donnevent, 0);
         },
         QByteArray::fromHex("00")},
        {"confdonnevitesse", QByteArray::fromHex("010000"),
         [] {
             // Read with the missing byte as zero, 01 00 00 would be 1, the GPS. Item 0 shows that
             // a number cut short is dropped as a whole.
             EXPECT_EQ(confport->RadioGroup3->itemIndex(), 0);
             EXPECT_EQ(donnevitesse, 0);
         },
         QByteArray::fromHex("00000000")},
        {"confknew",
         {},
         [] {
             // An empty confknew leaves the design's tick in place, so 1 is in force. That differs
             // from a file that does not exist, after which the box is unticked and knew is 0, as
             // the first test shows.
             EXPECT_TRUE(confport->CheckBox2->checked());
             EXPECT_EQ(knew, 1);
         },
         QByteArray::fromHex("01")},
        {"conftype",
         {},
         [] {
             EXPECT_EQ(confport->RadioGroup4->itemIndex(), 0);
             EXPECT_EQ(configurerleport::reptype, QStringLiteral("ocpn/"));
         },
         QByteArray::fromHex("00")},
        // The flags before the end are read; the others are unchecked.
        {"confphases.por", QByteArray::fromHex("010101"),
         [] {
             EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{1, 1, 1, 0, 0}));
             EXPECT_TRUE(confport->CheckListBox1->checked(0));
             EXPECT_TRUE(confport->CheckListBox2->checked(1));
             EXPECT_FALSE(confport->CheckListBox2->checked(3));
         },
         QByteArray::fromHex("0101010000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        testenv::Program program;
        // Every setting away from the design, so that a value not read shows.
        testenv::Settings settings;
        settings.port = QStringLiteral("None");
        // RMC and VHW are both on beside a wind sentence, so the activation has sources to work
        // with and adds no warning of its own. That holds for the damaged flags 01 01 01 as well.
        settings.sentences = {1, 1, 1, 0, 1};
        settings.wind = 1;
        settings.boatSpeed = 1;
        settings.average = 5;
        settings.percent = 75;
        settings.maxSpeedDiff = 3;
        settings.maxWindSpeedDiff = 2;
        settings.maxWindAngleDiff = 10;
        settings.exportType = 1;
        settings.speedRange = QStringLiteral("1.5");
        settings.angleRange = QStringLiteral("3");
        testenv::writeSettings(program.folder.path(), settings);
        // Taken before the damage is done, so that every spared file can be compared at the end
        // with what it held at the start.
        std::map<QString, QByteArray> before;
        for (const char *f : fifteen)
            before[QLatin1String(f)] = config(program, f);
        writeConfig(program, c.file, c.damaged);

        // Reported once, naming the file; the start and the main window's
        // activation read every other file.
        program.dialogs.expectError(QLatin1String(c.file));
        program.create();
        // The settings name "None" as the port, hence this box at the activation. It is queued
        // after create, so that during creation the file's error is the one box awaited.
        program.dialogs.expectMessage(QStringLiteral("No port COM !"));
        tk::fire([] { polairedubateau->FormActivate(); });
        EXPECT_TRUE(program.dialogs.allConsumed());
        c.shows();
        // A setting holds its stored value unless its own file is the damaged one. In that case
        // c.shows() has already checked it against the design.
        const auto other = [&](const char *f) { return QLatin1String(c.file) != QLatin1String(f); };
        if (other("confecart")) {
            EXPECT_EQ(seuilecart, 3);
        }
        if (other("confkpourcent")) {
            EXPECT_EQ(kpourcent, 75);
        }
        if (other("confknew")) {
            EXPECT_EQ(knew, 0);
        }
        // No case damages the files behind these three, so they are checked without a condition.
        EXPECT_EQ(seuilecartdirvent, 10);
        EXPECT_EQ(rangesw, 1.5);
        EXPECT_EQ(polairedubateau->rangedwind->caption(), QStringLiteral("Dwind : 3"));

        // Closing writes the design value into the damaged file and every
        // other file as it was read.
        ASSERT_TRUE(confport->closeByUser());
        for (const char *f : fifteen) {
            const QByteArray expected = QLatin1String(f) == QLatin1String(c.file) ? c.saved : before[QLatin1String(f)];
            // Compared as hexadecimal text, so that a failure prints binary bytes such as 0a or 00
            // in a readable form.
            EXPECT_EQ(config(program, f).toHex().toStdString(), expected.toHex().toStdString()) << f;
        }
    }
}

// The file stores 3, but the window keeps the design's 5, so the file was passed over at creation.
// Another item is then chosen to give the closing something new to write: the protected file must
// still hold 03, its neighbour must have been written, and the window must close without a box.
TEST(SettingsWindow, WriteProtectedFileIsNeitherReadNorWritten)
{
    testenv::Program program;
    writeConfig(program, "confecart", QByteArray::fromHex("03"));
    QFile::setPermissions(program.folder.file(QStringLiteral("config/confecart")),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    allSentences(program);
    program.create();
    EXPECT_EQ(confport->RadioGroup5->itemIndex(), 2);
    EXPECT_EQ(seuilecart, 5);
    confport->RadioGroup5->setItemIndex(3);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_EQ(config(program, "confecart"), QByteArray::fromHex("03"));
    EXPECT_EQ(config(program, "confecartvvent"), QByteArray::fromHex("04"));
}

// One activation for each row, from a known state. No speed sentence clears the speed group and
// disables it, a single one fixes the item that belongs to it, and two leave the item as it was
// and the group enabled. The wind group is cleared and disabled when no wind sentence is on.
TEST(SettingsWindow, SourceChecks)
{
    struct Case {
        const char *name;
        const char *phrases;
        // An item of the main window's RadioGroup2, where 3 is Manual Edit.
        int mode; // recording mode of the main window
        bool redList;
        QStringList messages;
        int speedItem;
        bool speedEnabled;
        // Also decides whether the wind group must be enabled: -1 means cleared and disabled.
        int windItem;
        bool timer;
        const char *label13;
    };
    const QString noSpeed = QStringLiteral("No speedo and no gps ! you must check RMC or VHW");
    const QString noWind = QStringLiteral("No wind data ! you must check MWV or VWR");
    // The flags are pairs of hexadecimal digits. In 01 01 00 00 00, RMC and MWV are on, so the
    // speed can come from the GPS alone and item 1 is fixed. In 00 01 01 00 00, VHW takes the
    // place of RMC and item 0, the speedo, is fixed.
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
        testenv::Program program;
        writeConfig(program, "confphases.por", QByteArray::fromHex(c.phrases));
        program.create();
        polairedubateau->RadioGroup2->setItemIndex(c.mode);
        // Stopped after the mode is set and just before the activation, so that a timer found
        // running later was started by the activation.
        polairedubateau->Timer1->setEnabled(false);
        polairedubateau->ListBox1->setColor(c.redList ? red : QColor(192, 192, 192));
        // Readings left over from earlier sentences. They have to be there beforehand, or the
        // checks below could not tell a value that was cleared from one that was empty all along.
        GPS::valvitessespeedo = 6.25;
        GPS::vitessegps = QStringLiteral("5.1");
        GPS::ventappvitesse = QStringLiteral("12");
        for (const QString &m : c.messages)
            program.dialogs.expectMessage(m);
        confport->FormActivate();
        EXPECT_EQ(confport->RadioGroup3->itemIndex(), c.speedItem);
        EXPECT_EQ(confport->RadioGroup3->enabled(), c.speedEnabled);
        EXPECT_EQ(confport->RadioGroup2->itemIndex(), c.windItem);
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
        // With the log as the one source, its reading of 6.25 is carried over into the value of
        // the GPS speed.
        if (QLatin1String(c.name) == QLatin1String("log only")) {
            EXPECT_EQ(GPS::valvitessegps, 6.25);
        }
    }
}

// One program taken through a chain of clicks, where each block starts from the flags and files
// that the block before it left. setChecked changes the tick and the handler is then called
// directly. The message is queued in time for that call, since the handler is what shows it.
TEST(SettingsWindow, SentenceListClicks)
{
    testenv::Program program;
    writeConfig(program, "confphases.por", QByteArray::fromHex("0101000000"));
    program.create();
    polairedubateau->RadioGroup2->setItemIndex(0);
    confport->FormActivate();
    // RMC and MWV are on, so the activation has fixed the GPS. The first click below takes away
    // that one speed source.
    EXPECT_EQ(donnevitesse, 1);

    // "RMC" unticked: the speed file at once, the flag only at the closing.
    confport->CheckListBox1->setChecked(0, false);
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    confport->CheckListBox1Click();
    // The file receives 1, the source in force until now, although no speed sentence is left. The
    // flag in memory and the flags file both still show RMC as on.
    EXPECT_EQ(config(program, "confdonnevitesse"), QByteArray::fromHex("01000000"));
    EXPECT_EQ(configurerleport::phrases[0], 1);
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0101000000"));

    // "VHW" ticked: the flags at once, the log chosen, its file written.
    confport->CheckListBox2->setChecked(1, true);
    confport->CheckListBox2Click();
    // Writing the flags here takes in the earlier change too: the first flag goes to 00 together
    // with the third going to 01.
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0001010000"));
    EXPECT_EQ(configurerleport::phrases, (std::array<std::uint8_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(confport->RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(config(program, "confdonnevitesse"), QByteArray::fromHex("00000000"));

    // The last wind sentence unticked, then ticked again.
    polairedubateau->Timer1->setEnabled(true);
    confport->CheckListBox2->setChecked(0, false);
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
    confport->CheckListBox2Click();
    // Losing the last wind sentence stops the recorder as the "no wind" row of SourceChecks does.
    // Getting one back selects item 0, enables the group and starts the timer again, with no new
    // activation in between.
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), -1);
    EXPECT_FALSE(polairedubateau->Timer1->enabled());
    confport->CheckListBox2->setChecked(0, true);
    confport->CheckListBox2Click();
    EXPECT_EQ(confport->RadioGroup2->itemIndex(), 0);
    EXPECT_TRUE(confport->RadioGroup2->enabled());
    EXPECT_TRUE(polairedubateau->Timer1->enabled());
}

// Clicks with the mouse where the test above calls the handler itself, because a direct call
// cannot show whether the handler runs before or after the tick has changed.
TEST(SettingsWindow, MouseClickOnATickRunsTheHandlerWithTheNewTick)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    confport->show();
    QApplication::processEvents();
    tk::CheckListBox *list = confport->CheckListBox2;
    // Asks the style where it draws the tick box of row 3, so that the click lands on the box and
    // not on the row's text. The window is shown and its events are processed first, so that the
    // rows have their place by then.
    QStyleOptionViewItem opt;
    opt.initFrom(list);
    opt.rect = list->visualItemRect(list->item(3));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
    // Row 3 of this list is flag 4, because flag 0 belongs to CheckListBox1. It must be on now for
    // the click to switch it off.
    ASSERT_TRUE(configurerleport::phrases[4] == 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(list->checked(3));
    // The handler saw the new tick: HDG is off in the file already.
    EXPECT_EQ(config(program, "confphases.por"), QByteArray::fromHex("0101010100"));
    confport->hide();
}

// Pointers to members let one loop cover the five radio groups, each with its readout on the main
// window and its variable.
TEST(SettingsWindow, FilterChoices)
{
    struct Case {
        tk::RadioGroup *Tconfport::*group;
        int item;
        tk::Label *Tpolairedubateau::*label;
        const char *text;
        std::uint8_t *variable;
        int value;
        // False for the percentage alone. The other four choices change which samples are accepted
        // or how many are averaged, and they set both sample counts back to 0.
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
        // Two different counts, so that one variable reset or read in place of the other would
        // show.
        nbvitesse = 7;
        nbvent = 6;
        (confport->*c.group)->setItemIndex(c.item);
        // Setting the item is enough to run the group's handler: the readout and the variable have
        // changed before any closing.
        EXPECT_EQ((polairedubateau->*c.label)->caption(), QString::fromLatin1(c.text));
        EXPECT_EQ(*c.variable, c.value);
        EXPECT_EQ(nbvitesse, c.resetsCounts ? 0 : 7);
        EXPECT_EQ(nbvent, c.resetsCounts ? 0 : 6);
    }
}

TEST(SettingsWindow, ClosingWritesTheReadoutsAsTheActivationDoes)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    confport->RadioGroup5->setItemIndex(1);
    // One blank, as a choice writes it. After the closing the same label has two, which shows that
    // the closing wrote it again.
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat 3"));
    confport->Edit1->setText(QStringLiteral("1.5"));
    const double before = rangesw;
    // Set after the choice of the filter, which resets the count itself, so that the 0 found below
    // comes from the closing.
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

// Follows the two pairs of arrows through their steps and limits. Each pair has a position of its
// own beside the text of its edit, and a click can move the one while the other stands still.
TEST(SettingsWindow, ToleranceArrows)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    tk::UpDown *speed = confport->UpDown1;
    tk::UpDown *angle = confport->UpDown2;
    const auto up = tk::UpDownDirection::Up;
    const auto down = tk::UpDownDirection::Down;

    // The tolerance is at its highest, 2, so this click leaves the text alone although the
    // position goes up by one.
    speed->click(up);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(rangesw, 2);
    // Steps of 0.1: nineteen of them take 2 down to 0.1, the lowest value. The variable is
    // compared with a margin because 0.1 has no exact binary form.
    for (int i = 0; i < 19; ++i)
        speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.1"));
    EXPECT_NEAR(rangesw, 0.1, 1e-9);
    speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.1"));
    // One click up and twenty down from 0 come to -19, so the last click counted although the text
    // did not change.
    EXPECT_EQ(speed->position(), -19);

    // Back to the top of the arrows: then a typed 1 takes no up step.
    confport->Edit1->setText(QStringLiteral("2"));
    // From -19 the top at 20 is 39 clicks away, and the fortieth has nowhere to go.
    for (int i = 0; i < 40; ++i)
        speed->click(up);
    EXPECT_EQ(speed->position(), 20);
    confport->Edit1->setText(QStringLiteral("1"));
    speed->click(up);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(rangesw, 1);
    // Down is still open at the top, and the step starts from the typed text and not from the
    // position: 1 becomes 0.9.
    speed->click(down);
    EXPECT_EQ(confport->Edit1->text(), QStringLiteral("0.9"));

    // Steps of 0.5 for the angle: seven of them take the design's 4 down to 0.5.
    for (int i = 0; i < 7; ++i)
        angle->click(down);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("0.5"));
    EXPECT_EQ(rangeaw, 0.5);
    EXPECT_EQ(angle->position(), -4);
    // The upper limit decides whether a step may start and does not cap its result: 3.8 goes to
    // 4.3, and from 4.3 the next click changes nothing.
    confport->Edit2->setText(QStringLiteral("3.8"));
    angle->click(up);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("4.3"));
    angle->click(up);
    EXPECT_EQ(confport->Edit2->text(), QStringLiteral("4.3"));
    EXPECT_NEAR(rangeaw, 4.3, 1e-9);
}

// Two things make up the caption. The switch's font colour gives ON for green and OF for red, and
// a ticked box adds " >". The four cases are the four combinations.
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
        // Set to the opposite first, since a box that already has the wanted state does not change
        // and its handler does not write the caption.
        confport->CheckBox2->setChecked(!c.checked);
        confport->CheckBox2->setChecked(c.checked);
        EXPECT_EQ(polairedubateau->enronof->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(knew, c.checked ? 1 : 0);
    }
}

// One program through the life of a copy folder: refused, chosen, used, changed, given up and
// saved. Ticking the box opens the folder dialog at once, so each answer is queued before the
// tick.
TEST(SettingsWindow, CopyFolder)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    polairedubateau->ComboBox1->setText(QStringLiteral("Aurora"));
    const QString copies = program.folder.file(QStringLiteral("copies"));
    // Made beforehand, because the export is copied to a folder that exists, as the next test
    // shows from the other side.
    QDir().mkpath(copies);

    // Cancelled: unticked, empty and hidden; the dialog opened at home.
    program.dialogs.expectFolder(std::nullopt);
    // The whole exchange runs inside this call: the dialog is refused and the box unticks itself
    // again. No polar may be saved on the way, which the missing Aurora.pl shows.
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
    // The copy is the export of the type in force, here type 0 in ocpn/, and not the polar file
    // itself. Two missing files would also compare equal, as both read as empty bytes; the size
    // checked next rules that out.
    EXPECT_EQ(program.folder.read(QStringLiteral("copies/Aurora.pol")),
              program.folder.read(QStringLiteral("polaires/ocpn/Aurora.pol")));
    EXPECT_EQ(program.folder.read(QStringLiteral("copies/Aurora.pol")).size(), 958);

    // A click on the empty part of the port frame saves again, a click on
    // a control inside it does not; changing the folder saves too, even
    // when cancelled.
    confport->show();
    QApplication::processEvents();
    // The copy is deleted before each click, so that finding it again proves a new save.
    QFile::remove(copies + QStringLiteral("/Aurora.pol"));
    QTest::mouseClick(confport->Label2, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));
    // The point has to lie on a part of the frame that no control covers. If a control is moved
    // there, this click stops reaching the frame.
    QTest::mouseClick(confport->GroupBox1, Qt::LeftButton, {}, QPoint(180, 75));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("copies/Aurora.pol")));
    confport->hide();
    QFile::remove(copies + QStringLiteral("/Aurora.pol"));
    program.dialogs.expectFolder(std::nullopt);
    confport->Changethisdirectory1Click();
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
    // Ticked again with a folder, so that the closing has a path to store.
    program.dialogs.expectFolder(copies);
    confport->CheckBox1->setChecked(true);
    ASSERT_TRUE(confport->closeByUser());
    // Stored in Windows-1252 with CR LF, the form in which creation reads it.
    EXPECT_EQ(config(program, "confrecup"), tk::files::encode1252(copies) + "\r\n");
}

// The saved folder "C:\" is an ordinary text here that names no folder. The program must keep
// working with it: the export is still written, no copy turns up under a strange name, and the
// next folder dialog falls back on the home folder.
TEST(SettingsWindow, CopyFolderFromAnotherSystemStartsAtHome)
{
    testenv::Program program;
    allSentences(program);
    writeConfig(program, "confrecup", "C:\\\r\n");
    program.create();
    polairedubateau->ComboBox1->setText(QStringLiteral("Aurora"));
    // Ticked because the text is not empty. Creation does not ask whether the folder exists.
    ASSERT_TRUE(confport->CheckBox1->checked());
    // Not a folder here: the export stays in the polar folder alone.
    confport->GroupBox1->onClick();
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/ocpn/Aurora.pol")));
    // On this system "C:\Aurora.pol" would be a plain file name, relative to the folder in use.
    // Hence the look into the program folder and, below, for both ways of joining the path.
    EXPECT_EQ(tk::files::list(program.folder.path(), QStringLiteral("*.pol")).size(), 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("C:\\/Aurora.pol")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("C:\\Aurora.pol")));
    program.dialogs.expectFolder(std::nullopt);
    confport->Changethisdirectory1Click();
    EXPECT_EQ(program.dialogs.lastStart(), QDir::homePath());
}

// Pseudo-terminals take the part of serial ports, so that opening really succeeds. The blocks form
// one story, in which each closing is compared with the port that the one before it left open.
TEST(SettingsWindow, ClosingOpensThePort)
{
    testenv::PseudoTerminal first, second;
    ASSERT_FALSE(first.slave.isEmpty());
    ASSERT_FALSE(second.slave.isEmpty());
    testenv::Program program;
    // Set between the making of the Program and its create, because the port box is filled when
    // the window is created.
    comport::setSystemPortsForTest(QStringList{first.slave, second.slave});
    allSentences(program);
    program.create();
    // "None" comes after the system's ports, and with no saved name the first port is the one
    // selected.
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
    EXPECT_EQ(confport->portgps->baudRate(), 9600);
    EXPECT_TRUE(confport->portgps->connected());

    // Another port: the old one closed and the new one opened.
    confport->ComComboBox1->selectText(second.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), second.slave);

    // "None" closes the port and opens nothing.
    confport->ComComboBox1->selectText(QStringLiteral("none"));
    // Selecting "none" finds the entry "None", so the case of the letters does not matter, and the
    // list's own spelling is what gets stored.
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_FALSE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), QStringLiteral("None"));
    EXPECT_EQ(config(program, "confportgps.por"), QByteArray("None\r\n"));

    // A typed path that the system does not list is kept through the next
    // activation, so that the next closing keeps it too.
    comport::setSystemPortsForTest(QStringList{});
    // The box is told to read the system's ports again. From then on it does not list the path,
    // which can therefore be entered just as typed text.
    confport->ComComboBox1->refreshPorts();
    confport->ComComboBox1->setText(first.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    // A choice that was not confirmed by a closing: the activation drops it and puts back the name
    // from the last closing.
    confport->ComComboBox1->selectText(QStringLiteral("None"));
    confport->FormActivate();
    EXPECT_EQ(confport->ComComboBox1->text(), first.slave);
    ASSERT_TRUE(confport->closeByUser());
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->port(), first.slave);
    confport->portgps->close();
}

// The steps run inside the modal window, in the callback for the window that BitBtn3Click opens
// below. A closing that fails must leave the window open and modal, with the choices already
// saved, and a second closing with "None" must succeed.
TEST(SettingsWindow, PortThatCannotBeOpenedKeepsTheWindowOpen)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    program.dialogs.expectModal(QStringLiteral("confport"), [&](tk::Form &f) {
        // A path inside the temporary folder that nothing creates, so that opening it fails on any
        // machine.
        confport->ComComboBox1->setText(program.folder.file(QStringLiteral("no-such-tty")));
        confport->RadioGroup5->setItemIndex(0);
        program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM"));
        EXPECT_FALSE(f.closeByUser());
        EXPECT_TRUE(f.isShowingModal());
        // Every setting is on file already; the mark and the readouts are not.
        for (const char *name : fifteen)
            EXPECT_TRUE(program.folder.exists(QStringLiteral("config/") + QLatin1String(name))) << name;
        EXPECT_EQ(config(program, "confecart"), QByteArray::fromHex("01"));
        // The label already names the new port, but it has no colour of its own yet: lime is for a
        // port that has been opened.
        EXPECT_EQ(polairedubateau->Label23->caption(), program.folder.file(QStringLiteral("no-such-tty")));
        EXPECT_FALSE(polairedubateau->Label23->color().isValid());
        // One blank, so this is still the text of the choice made above. The two blanks checked
        // after the window has closed show that the second closing ran to its end.
        EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat 1"));
        // "None" is always there to leave by.
        confport->ComComboBox1->selectText(QStringLiteral("None"));
        EXPECT_TRUE(f.closeByUser());
    });
    polairedubateau->BitBtn3Click();
    EXPECT_FALSE(confport->isShowingModal());
    EXPECT_EQ(polairedubateau->ecartv->caption(), QStringLiteral("Dif sboat  1"));
}

// Escape goes to the port box, to an edit and to the form itself, because a key pressed in a
// control may be handled there before it reaches the window. The events are processed before the
// checks, so that a closing put off until later would show as well.
TEST(SettingsWindow, EscapeDoesNotCloseTheWindow)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    program.dialogs.expectModal(QStringLiteral("confport"), [](tk::Form &f) {
        f.show();
        QTest::keyClick(confport->ComComboBox1, Qt::Key_Escape);
        QTest::keyClick(confport->Edit1, Qt::Key_Escape);
        QTest::keyClick(&f, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(f.isShowingModal());
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.closeByUser());
    });
    polairedubateau->BitBtn3Click();
}

// The same window serves two purposes. Opened from the main window's label it is cut down to the
// port frame, and once it has closed, its full size and its hidden controls must be back, or the
// next ordinary opening would show the small form.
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
    EXPECT_EQ(confport->width(), 1001);
    EXPECT_EQ(confport->height(), 404);
    EXPECT_TRUE(confport->GroupBox3->visible());
    EXPECT_TRUE(confport->BitBtn1->visible());
}

TEST(SettingsWindow, ButtonsOpenTheBoatNameAndColourDialogs)
{
    testenv::Program program;
    allSentences(program);
    program.create();
    // Any value but 0 would do: the 0 seen inside the dialog then proves that the button set the
    // variable before opening it.
    choixdescouleurs::choixcouleur = 3;
    program.dialogs.expectModal(QStringLiteral("lescoul"),
                                [](tk::Form &) { EXPECT_EQ(choixdescouleurs::choixcouleur, 0); });
    confport->BitBtn2Click();
    program.dialogs.expectModal(QStringLiteral("nomboat"));
    confport->BitBtn1Click();
}
