// The recording modes, the recording switch and the data watchdog.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "support/pty.h"
#include "support/recording.h"
#include "toolkit/model/files.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;

namespace {

const QColor red(255, 0, 0);
// Two different greens: this one is the text colour of the ON look, while lime is the mark on
// Label23 that allows that look when the mode changes.
const QColor green(0, 128, 0);
const QColor lime(0, 255, 0);
const QColor silver(192, 192, 192);

using Modes = testenv::Recording;

// A program whose serial port is open on a pseudo-terminal.
class WithPort : public testenv::Recording {
protected:
    // The base must come first because it creates the program that confport and w belong to. A
    // failed assertion here skips the test body, but TearDown() still runs. afficheon() gives the
    // ON look, which the watchdog requires before it restarts the recorder on new data.
    void SetUp() override
    {
        Recording::SetUp();
        ASSERT_FALSE(pty.slave.isEmpty());
        confport->portgps->setPort(pty.slave);
        confport->portgps->open();
        w->afficheon();
    }
    void TearDown() override
    {
        // Closed before the base tears the program down and before pty, a member of this class, is
        // destroyed.
        confport->portgps->close();
        Recording::TearDown();
    }
    // Calls the timer's handler directly, so a test decides when a tick happens and need not wait
    // for real time.
    void watchdog()
    {
        tk::fire([this] { w->Timer2Timer(); });
    }
    testenv::PseudoTerminal pty;
};

using Switch = WithPort;
using Watchdog = WithPort;

} // namespace

TEST_F(Modes, EachModeShowsItsBoxesAndLoadsItsPolar)
{
    // The booleans give, in order, the visibility of GroupBox2 to GroupBox5, whether the grid is
    // enabled, the visibility of Rename1, whether Timer1 runs, and the visibility of CheckBox1.
    struct Case {
        int mode;
        const char *polar, *caption;
        bool donnees, modifier, charger, mer, grille, renommer, enregistreur, ajuster;
    };
    // Captions are compared literally, including the two spaces in "Auto with  confirmation".
    const std::vector<Case> cases = {
        {0, "Aurora rough sea", "Polar of Aurora rough sea Full auto", true, false, false, true, false, false, true,
         false},
        // Modes 1 and 3 take the list's first entry: the polar loaded last.
        {1, "Aurora rough sea", "Polar of Aurora rough sea Auto with choice", true, false, true, false, false, false,
         true, false},
        {2, "Aurora rough sea", "Polar of Aurora rough sea Auto with  confirmation", true, false, true, true, false,
         false, true, false},
        {3, "Aurora rough sea", "Polar of Aurora rough sea Manual Edit", false, true, true, false, true, true, false,
         true},
    };
    w->RadioGroup1->setItemIndex(2);
    for (const Case &c : cases) {
        // Starts from a different mode, so that selecting the tested one is a real change.
        // CheckBox1 and Timer1 are then set to the opposite of what is expected, so a handler that
        // leaves them alone fails: for mode 3 Timer1 is switched on beforehand.
        w->RadioGroup2->setItemIndex(c.mode == 0 ? 3 : 0);
        w->CheckBox1->setChecked(true);
        w->Timer1->setEnabled(!c.enregistreur);
        w->RadioGroup2->setItemIndex(c.mode);
        const QString polar = QString::fromLatin1(c.polar);
        EXPECT_EQ(polaireencours, polar) << c.mode;
        EXPECT_EQ(polaireaffichee, polar) << c.mode;
        EXPECT_EQ(w->caption(), QString::fromUtf8(c.caption)) << c.mode;
        EXPECT_EQ(w->nompolaire->caption(), QStringLiteral("Polar of ") + polar) << c.mode;
        EXPECT_TRUE(w->Image1->visible()) << c.mode;
        EXPECT_EQ(w->GroupBox2->visible(), c.donnees) << c.mode;
        EXPECT_EQ(w->GroupBox3->visible(), c.modifier) << c.mode;
        EXPECT_EQ(w->GroupBox4->visible(), c.charger) << c.mode;
        EXPECT_EQ(w->GroupBox5->visible(), c.mer) << c.mode;
        EXPECT_EQ(w->StringGrid1->enabled(), c.grille) << c.mode;
        EXPECT_EQ(w->Rename1->isVisible(), c.renommer) << c.mode;
        EXPECT_EQ(w->Timer1->enabled(), c.enregistreur) << c.mode;
        EXPECT_FALSE(w->CheckBox1->checked()) << c.mode;
        EXPECT_EQ(w->CheckBox1->visible(), c.ajuster) << c.mode;
        EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/") + polar + QStringLiteral(".pl")));
    }
}

TEST_F(Modes, ManualEditShowsTheStopLook)
{
    // Three lines go in and one must remain: the stop look replaces the content of the list
    // instead of adding to it.
    fill(w->ListBox1, 3);
    w->RadioGroup2->setItemIndex(3);
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("STOP !!!")});
    EXPECT_EQ(w->ListBox1->color(), red);
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording OF"));
    EXPECT_EQ(w->enronof->fontColor(), red);
    EXPECT_EQ(w->nompolaire->fontColor(), red);
}

TEST_F(Modes, RecordingModesGiveTheOnLookOnlyOnceThePortWasOpened)
{
    // The look and the recorder are separate: without the lime mark on Label23, Timer1 starts
    // while the text stays red.
    w->RadioGroup2->setItemIndex(3);
    w->RadioGroup2->setItemIndex(1);
    EXPECT_EQ(w->enronof->fontColor(), red) << "no lime mark: the look stays";
    EXPECT_TRUE(w->Timer1->enabled()) << "the recorder runs all the same";

    // With knew at 1 the expected caption ends in ">". The watchdog test that leaves knew alone
    // expects plain "Recording ON".
    knew = 1;
    w->RadioGroup2->setItemIndex(3);
    w->Label23->setColor(lime);
    w->RadioGroup2->setItemIndex(0);
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording ON >"));
    EXPECT_EQ(w->enronof->fontColor(), green);
    EXPECT_EQ(w->nompolaire->fontColor(), green);
    EXPECT_EQ(w->ListBox1->color(), silver);
    // Changing the mode recolours the list but keeps its lines, whereas starting through
    // enronofClick() empties it.
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("STOP !!!")}) << "the lines remain";
}

TEST(ModesWithoutPolars, FirstEntryOfAnEmptyListIsTheEmptyText)
{
    testenv::Program program;
    program.create();
    Tpolairedubateau *w = polairedubateau;
    ASSERT_EQ(w->ComboBox1->count(), 0);
    // A text that is in no list, so the empty text expected below can only come from the mode
    // change having replaced it.
    w->ComboBox1->setText(QStringLiteral("Ghost"));
    w->RadioGroup2->setItemIndex(3);
    EXPECT_EQ(w->ComboBox1->text(), QString());
    EXPECT_TRUE(w->CheckBox1->visible()) << "the handler went to its end";
    EXPECT_EQ(w->nompolaire->caption(), QStringLiteral("Polar of "));
    w->RadioGroup2->setItemIndex(1);
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_TRUE(tk::files::list(program.folder.file(QStringLiteral("polaires")), QStringLiteral("*")).size() == 3)
        << "only the export folders: nothing was written";
}

TEST(ModesWithoutChoice, NoModeOnlySetsTheMarkerAndTheName)
{
    testenv::Program program;
    program.create();
    Tpolairedubateau *w = polairedubateau;
    nomdubateau = QStringLiteral("Aurora");
    ASSERT_EQ(w->RadioGroup2->itemIndex(), -1);
    w->CheckBox1->setVisible(true);
    w->CheckBox1->setChecked(true);
    w->ComboBox1->setText(QStringLiteral("Aurora quiet sea"));
    const QString caption = w->caption();
    // Called directly, since with the index at -1 no selection takes place that would run it.
    // CheckBox1 was made visible and checked above, so both resets can be seen.
    w->RadioGroup2Click();
    EXPECT_FALSE(w->CheckBox1->checked());
    EXPECT_FALSE(w->CheckBox1->visible());
    EXPECT_TRUE(w->Image1->visible());
    EXPECT_EQ(w->nompolaire->caption(), QStringLiteral("Polar of Aurora quiet sea"));
    // The window's caption stays as it was although nompolaire has been updated: the title with
    // the mode's name needs a chosen mode.
    EXPECT_EQ(w->caption(), caption);
    EXPECT_FALSE(w->Timer1->enabled());
}

TEST_F(Modes, SwitchWithTheClosedPortOnlySaysSo)
{
    // This fixture does not open the port. Mode 0 has the recorder running and mode 3 has it
    // stopped, so the state is read before the click and compared afterwards instead of being
    // fixed.
    for (int mode : {0, 3}) {
        w->RadioGroup2->setItemIndex(mode);
        const bool running = w->Timer1->enabled();
        const QString caption = w->enronof->caption();
        program.dialogs.expectMessage(QStringLiteral("Select a COM Port with Nmea0183 data"));
        w->enronofClick();
        EXPECT_EQ(w->Timer1->enabled(), running) << mode;
        EXPECT_EQ(w->enronof->caption(), caption) << mode;
        // The polar name does nothing and says nothing.
        w->nompolaireClick();
        EXPECT_EQ(w->Timer1->enabled(), running) << mode;
    }
}

TEST_F(Switch, StopsAndStartsTheRecorder)
{
    fill(w->ListBox1, 2);
    // The recorder is running at this point, so the first click stops it and the second starts it
    // again.
    w->enronofClick();
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording OF"));
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("STOP !!!")});
    knew = 1;
    w->enronofClick();
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording ON >"));
    EXPECT_EQ(w->enronof->fontColor(), green);
    EXPECT_EQ(w->nompolaire->fontColor(), green);
    // A start through the switch clears the "STOP !!!" line, leaving the list empty for incoming
    // sentences.
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->ListBox1->color(), silver);

    // In Manual Edit a click does nothing.
    w->RadioGroup2->setItemIndex(3);
    w->enronofClick();
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->enronof->fontColor(), red);
}

TEST_F(Switch, PolarNameAsksBeforeStopping)
{
    // The second argument is the user's answer. Refusing must leave both the recorder and the
    // green text untouched.
    program.dialogs.expectWarning(QStringLiteral("Stop recording"), false);
    w->nompolaireClick();
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->nompolaire->fontColor(), green);

    program.dialogs.expectWarning(QStringLiteral("Stop recording"), true);
    w->nompolaireClick();
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->nompolaire->fontColor(), red);
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("STOP !!!")});

    // Starting again asks nothing.
    w->nompolaireClick();
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->nompolaire->fontColor(), green);

    w->RadioGroup2->setItemIndex(3);
    w->nompolaireClick();
    EXPECT_FALSE(w->Timer1->enabled());
}

// The hint names the opposite of the current state and is worked out from the caption's text when
// the mouse moves. Whoever changes the caption's wording therefore changes the hint too; both "OF"
// and "OFF" have to count as stopped.
TEST_F(Modes, SwitchHintFollowsItsCaption)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"Recording ON", "Click to turn OFF recording"},
        {"Recording ON >", "Click to turn OFF recording"},
        {"Recording OF", "Click to turn ON recording"},
        {"Recording OFF", "Click to turn ON recording"},
    };
    for (const auto &[caption, hint] : cases) {
        w->enronof->setCaption(QString::fromLatin1(caption));
        w->enronofMouseMove();
        EXPECT_EQ(w->enronof->hint(), QString::fromLatin1(hint)) << caption;
    }
}

TEST_F(Watchdog, NoDataAtStartStopsTheRecorderAndKeepsTheLook)
{
    w->vmoy->setCaption(QStringLiteral("6.2"));
    w->Label14->setCaption(QStringLiteral("40 °"));
    // One tick is enough here: no sentence has come since the start, so there is no earlier line
    // whose age would have to be counted.
    watchdog();
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("No data")});
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->vmoy->caption(), QString());
    EXPECT_EQ(w->Label14->caption(), QString());
    EXPECT_EQ(w->Label17->caption(), QStringLiteral("No wind data !"));
    EXPECT_EQ(w->Label18->caption(), QStringLiteral("No speed data !"));
    // The caption must go on saying ON although Timer1 has stopped. It records that the user still
    // wants to record, and the watchdog relies on it to restart when data returns.
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording ON"));
}

TEST_F(Watchdog, SamplesFromBeforeASilenceAreNotAveragedWithThoseAfterIt)
{
    // A point needs five samples, so the three taken below are still waiting to be averaged when
    // the silence begins.
    dureemoyenne = 5;
    const auto tick = [this] { tk::fire([this] { w->enregistrerlesnouveaupoint(); }); };
    // Three seconds of wind at 40 degrees, then the instruments fall silent.
    instruments(QStringLiteral("12"), QStringLiteral("40"), QStringLiteral("6"));
    for (int i = 0; i < 3; ++i)
        tick();
    ASSERT_EQ(nbvitesse, 3);
    // An empty list lets the watchdog count up to "No data". That transition must also reset the
    // sample counters.
    w->ListBox1->clearLines();
    for (int i = 0; i < 5; ++i)
        watchdog();
    ASSERT_EQ(w->ListBox1->line(0), QStringLiteral("No data"));
    // If the three old samples were kept, two new ones would complete the point, with a mean angle
    // of (3 * 40 + 2 * 33) / 5 = 37.2 degrees.
    EXPECT_EQ(nbvent, 0);
    EXPECT_EQ(nbvitesse, 0);

    // Data again, the wind now at 33 degrees: the point is made of the new
    // samples alone and lands in the 32-degree row, not the 40-degree one.
    instruments(QStringLiteral("12"), QStringLiteral("33"), QStringLiteral("7"));
    // Timer1 is off after "No data", but tick() calls the recording method directly and does not
    // depend on it.
    for (int i = 0; i < 5; ++i)
        tick();
    // The second index is the row. Both checks use column 3 because the wind speed stayed at 12.
    EXPECT_EQ(w->StringGrid1->cells(3, 2), QStringLiteral("7"));
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
}

TEST_F(Watchdog, SameFirstLineFourTicksAfterItCameIsNoData)
{
    // Sentences that keep coming: the watchdog never steps in.
    for (int i = 0; i < 8; ++i) {
        w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,%1").arg(i));
        watchdog();
        EXPECT_TRUE(w->Timer1->enabled()) << i;
    }
    w->Timer1->setEnabled(false);
    w->ListBox1->clearLines();
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,same"));
    watchdog();
    EXPECT_TRUE(w->Timer1->enabled()) << "a new sentence restarts the recorder";
    // The tick that first saw the line set the count to 0. These three raise it to 3, and the next
    // one reaches 4, the limit for an unchanged line on top.
    for (int i = 1; i <= 3; ++i) {
        watchdog();
        EXPECT_EQ(w->ListBox1->line(0), QStringLiteral("$IIMWV,same")) << i;
        EXPECT_TRUE(w->Timer1->enabled()) << i;
    }
    watchdog();
    EXPECT_EQ(w->ListBox1->line(0), QStringLiteral("No data"));
    // The watchdog remembers its own "No data" line as the last one seen, so it does not take it
    // for new data on the following ticks.
    EXPECT_EQ(dernieretrame, QStringLiteral("No data"));
    EXPECT_FALSE(w->Timer1->enabled());

    // It stays so, and the count stops at 100.
    for (int i = 0; i < 120; ++i)
        watchdog();
    EXPECT_EQ(compteurinactif, 100);
    EXPECT_FALSE(w->Timer1->enabled());

    // Data again: the recorder restarts at the next tick.
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,new"));
    watchdog();
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(dernieretrame, QStringLiteral("$IIMWV,new"));
    EXPECT_EQ(compteurinactif, 0);
    EXPECT_EQ(w->ListBox1->line(0), QStringLiteral("$IIMWV,new"));
}

TEST_F(Watchdog, EmptiedListCountsOnToFive)
{
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,a"));
    watchdog();
    watchdog();
    watchdog();
    // The first tick saw a new line and set 0, and the next two made it 2. With the list empty the
    // limit is 5 and not 4, so the ticks below give 3, then 4 with nothing shown, then 5 with "No
    // data".
    ASSERT_EQ(compteurinactif, 2);
    w->ListBox1->clearLines();
    watchdog();
    watchdog();
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_TRUE(w->Timer1->enabled());
    watchdog();
    EXPECT_EQ(compteurinactif, 5);
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("No data")});
    EXPECT_FALSE(w->Timer1->enabled());
}

TEST_F(Watchdog, NewLineWithTheOffLookOrInManualEditKeepsTheRecorderOff)
{
    watchdog();
    ASSERT_EQ(dernieretrame, QStringLiteral("No data"));
    // The OFF look stands for a stop the user asked for. New data is still remembered in
    // dernieretrame, but must not restart the recorder.
    w->afficheoff();
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,a"));
    watchdog();
    EXPECT_EQ(dernieretrame, QStringLiteral("$IIMWV,a"));
    EXPECT_FALSE(w->Timer1->enabled());

    w->RadioGroup2->setItemIndex(3);
    // The ON caption is put back by hand, so that Manual Edit is the one thing left to hold the
    // recorder back.
    w->enronof->setCaption(QStringLiteral("Recording ON"));
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,b"));
    watchdog();
    EXPECT_FALSE(w->Timer1->enabled());

    // "Closed" on top never restarts the recorder.
    w->RadioGroup2->setItemIndex(0);
    // Choosing mode 0 starts Timer1, so it is switched off again to see whether the "Closed" line
    // would restart it.
    w->Timer1->setEnabled(false);
    w->ListBox1->insertLine(0, QStringLiteral("Closed"));
    watchdog();
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(dernieretrame, QStringLiteral("Closed"));
}

TEST_F(Watchdog, ClosedPortIsOpenedAgainWhileRecordingEvenInNoData)
{
    watchdog();
    ASSERT_EQ(w->ListBox1->line(0), QStringLiteral("No data"));
    // The instrument went away: the port was closed.
    confport->portgps->close();
    // Reopening the port and restarting the recorder are two steps: this tick reconnects, but
    // Timer1 waits until a new sentence is on top of the list.
    watchdog();
    EXPECT_TRUE(confport->portgps->connected());
    EXPECT_FALSE(w->Timer1->enabled()) << "no data yet";
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,back"));
    watchdog();
    EXPECT_TRUE(w->Timer1->enabled());

    // Not in Manual Edit.
    w->RadioGroup2->setItemIndex(3);
    confport->portgps->close();
    watchdog();
    EXPECT_FALSE(confport->portgps->connected());
}

TEST_F(Watchdog, FailedReopenDoesNotStopTheCountingNorStartTheRecorder)
{
    confport->portgps->close();
    // A path that does not exist in the test's folder, so opening fails for certain.
    confport->portgps->setPort(program.folder.file(QStringLiteral("no-such-tty")));
    w->Timer1->setEnabled(false);
    w->ListBox1->insertLine(0, QStringLiteral("$IIMWV,a"));
    // The expectation is set before the tick, but the box appears only when events are processed,
    // so allConsumed() is checked after that.
    program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM"));
    watchdog();
    EXPECT_FALSE(w->Timer1->enabled()) << "never on a closed port";
    EXPECT_EQ(dernieretrame, QStringLiteral("$IIMWV,a"));
    // The box comes once the tick has ended.
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.dialogs.allConsumed());

    w->ListBox1->clearLines();
    // Set just below the limit for an empty list: the next tick makes it 5 and must show "No data"
    // even though its attempt to reopen the port fails. A second error is expected because a tick
    // on a closed port tries again.
    compteurinactif = 4;
    program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM"));
    watchdog();
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("No data")});
    EXPECT_EQ(w->Label18->caption(), QStringLiteral("No speed data !"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.dialogs.allConsumed());

    // Manual Edit makes no attempt.
    w->RadioGroup2->setItemIndex(3);
    // No error is expected here, and the port stays closed.
    watchdog();
    EXPECT_FALSE(confport->portgps->connected());
}

TEST_F(Watchdog, SentenceThatReachedTheListSinceTheLastTickIsNoSilence)
{
    // Each step between two ticks: "S" a new sentence is received, "R" the
    // same sentence as the last one again, "C" the list is emptied (as the
    // recorder does at 10 lines), "W" a watchdog tick. The tick (counted
    // from 1) at which No data first shows, 0 for never.
    struct Case {
        const char *name;
        const char *steps;
        int nodata;
    };
    // Tick 1 sees the new sentence and counts 0. A repeated sentence reaches its limit of 4 at
    // tick 5, even if the list was emptied in between. Silence with an empty list has the limit 5
    // and so ends at tick 6. A new sentence before each tick keeps the count at 0, whatever the
    // list shows.
    const std::vector<Case> cases = {
        {"emptied just before the first tick", "SCW", 0},
        {"emptied just before every tick", "SCW SCW SCW SCW SCW SCW SCW SCW", 0},
        {"emptied, then a tick sees new sentences", "SCW SW SW", 0},
        {"identical sentence, emptied before every tick", "SCW RCW RCW RCW RCW RCW", 5},
        {"identical sentence kept on top", "SW RW RW RW RW RW", 5},
        {"one sentence, emptied, then silence", "SCW W W W W W W", 6},
        {"no sentence at all", "W", 1},
        {"emptied list and no sentence since", "SW CW W W W W", 6},
    };
    // Builds a complete NMEA sentence: the checksum is the XOR of the characters between "$" and
    // "*", as two uppercase hex digits, zero-padded. The angle is 40 + n, so the same n gives an
    // identical sentence and the next n a different one.
    const auto sentence = [](int n) {
        const QByteArray body = "IIMWV," + QByteArray::number(40 + n) + ".0,R,12.0,N,A";
        unsigned sum = 0;
        for (char ch : body)
            sum ^= static_cast<unsigned char>(ch);
        return QString::fromLatin1("$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() +
                                   "\r\n");
    };
    for (const Case &c : cases) {
        w->afficheon();
        // Puts the watchdog back to its state before any data. In the case with no sentence at
        // all, this is why the very first tick counts as "No data".
        dernieretrame = QStringLiteral("No data");
        compteurinactif = 0;
        int n = 0;
        int ticks = 0;
        int nodata = 0;
        for (const char *s = c.steps; *s; ++s) {
            switch (*s) {
            case 'S':
                w->ComDataPacket1Packet(sentence(++n));
                break;
            case 'R':
                // n is not advanced, so the text equals the previous sentence to the last
                // character.
                w->ComDataPacket1Packet(sentence(n));
                break;
            case 'C':
                w->ListBox1->clearLines();
                break;
            case 'W':
                watchdog();
                ++ticks;
                // Only the first tick with "No data" is noted; later ones must not overwrite it.
                if (!nodata && dernieretrame == QLatin1String("No data")) {
                    nodata = ticks;
                    EXPECT_EQ(w->ListBox1->line(0), QStringLiteral("No data")) << c.name;
                    EXPECT_FALSE(w->Timer1->enabled()) << c.name;
                }
                // Until then the recorder has to be running after each tick, so a stop that came
                // too early would fail here with its tick number.
                if (!nodata) {
                    EXPECT_TRUE(w->Timer1->enabled()) << c.name << ", tick " << ticks;
                }
                break;
            // The spaces that separate the ticks in the step strings end up here.
            default:
                break;
            }
        }
        EXPECT_EQ(nodata, c.nodata) << c.name;
    }
}
