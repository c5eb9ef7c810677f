// Recorder ticks driven one by one, with the instrument texts set as the
// decoder would set them.

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "support/program.h"
#include "support/recording.h"
#include "support/samples.h"
#include "toolkit/model/errors.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <optional>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace lespolaires;

namespace {

// Font colours of the averaged wind captions: red when the average fits no bin, navy when it does.
const QColor red(255, 0, 0);
const QColor navy(0, 0, 128);

// tick() runs one recorder step directly. It goes past Timer1Timer, which keeps a second tick from
// starting inside the first and turns an error into a box; tests of those two things call
// Timer1Timer instead. The settings and sample counts are globals, so a test sets the ones it
// depends on before its first tick.
class Tick : public testenv::Recording {
protected:
    void tick() { w->enregistrerlesnouveaupoint(); }
};

} // namespace

TEST_F(Tick, NoWindEndsTheTickEveryTime)
{
    struct Case {
        const char *name;
        std::function<void()> set;
    };
    // An angle of 0.4 rounds to 0, which counts as no angle. In the last case the wind along the
    // course is 4 - 6 = -2 knots, so no true wind from ahead is left.
    const std::vector<Case> cases = {
        {"no apparent wind speed", [] { instruments({}, "40", "6.0"); }},
        {"no GPS speed text", [] { instruments("12", "40", {}); }},
        {"no log speed text", [] { instruments("12", "40", "6.0"), donnevitesse = 0; }},
        {"no speed source", [] { instruments("12", "40", "6.0"), donnevitesse = -1; }},
        {"an angle that rounds to 0", [] { instruments("12", "0.4", "6.0"); }},
        {"an angle beyond 32 bits", [] { instruments("12", "3000000000", "6.0"); }},
        {"only true wind sent",
         [] { instruments({}, {}, "6.0"), donnevent = 0, GPS::ventreelvitesse = "9.5", GPS::ventreelangle = "40"; }},
        {"true wind without its angle",
         [] { instruments("12", "40", "6.0"), donnevent = 0, GPS::ventreelvitesse = "9.5"; }},
        {"computed from ahead, slower than the boat", [] { instruments("4", "0", "6"), donnevent = 0; }},
    };
    for (const Case &c : cases) {
        // Some cases change the sources or the true wind texts, so these are put back before
        // c.set() runs; otherwise one case would leak into the next.
        donnevent = 1;
        donnevitesse = 1;
        GPS::ventreelvitesse.clear();
        GPS::ventreelangle.clear();
        c.set();
        // Both counts start above 0 to tell them apart afterwards: the failed tick resets the wind
        // count and leaves the speed count at 2.
        nbvent = 3;
        nbvitesse = 2;
        echantillonsvent[1] = Tvent{9, 50};
        // The timer off and 12 lines in the list are traces for the end steps, which would turn
        // the timer on and empty a list of 10 or more lines.
        w->Timer1->setEnabled(false);
        fill(w->ListBox1, 12);
        // The second tick starts with nbvent already 0, so the warning must not depend on there
        // being samples to drop.
        for (int i = 0; i < 2; ++i) {
            tick();
            // A missing boat speed gives this wind warning too, not the one about speed.
            EXPECT_EQ(w->Label17->caption(), QStringLiteral("No wind data ! ")) << c.name;
            EXPECT_EQ(nbvent, 0) << c.name;
        }
        EXPECT_EQ(nbvitesse, 2) << c.name;
        EXPECT_EQ(echantillonsvent[1].vitesse, 9) << c.name << ": the samples stay";
        EXPECT_FALSE(w->Timer1->enabled()) << c.name << ": no end steps";
        EXPECT_EQ(w->ListBox1->count(), 12) << c.name;
    }
}

TEST_F(Tick, SamplesAndReadoutsOfOneTick)
{
    // Five samples are needed for an average, so the three ticks below only collect.
    dureemoyenne = 5;
    w->Label17->setCaption(QStringLiteral("No wind data !"));
    w->Label18->setCaption(QStringLiteral("No speed data !"));
    instruments("12.0", "40", "006.0");
    tick();
    EXPECT_EQ(w->Label17->caption(), QString());
    EXPECT_EQ(w->Label18->caption(), QString());
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("Apparent"));
    EXPECT_EQ(w->Label14->caption(), QStringLiteral("40 °"));
    EXPECT_EQ(w->Label16->caption(), QStringLiteral("12 Nds"));
    EXPECT_EQ(w->Label13->caption(), QStringLiteral("GPS"));
    // The leading zeros of the instrument text are dropped, but its decimal stays.
    EXPECT_EQ(w->Label15->caption(), QStringLiteral("6.0 Nds"));
    EXPECT_EQ(nbvent, 1);
    EXPECT_EQ(nbvitesse, 1);
    EXPECT_EQ(echantillonsvent[1].vitesse, 12);
    EXPECT_EQ(echantillonsvent[1].angle, 40);
    EXPECT_EQ(echantillonsvitesse[1], 6.0);
    EXPECT_EQ(w->vmoy->caption(), QString()) << "no average yet";

    // The log: no blank before the unit.
    donnevitesse = 0;
    GPS::vitessespeedo = QStringLiteral("005.2");
    tick();
    EXPECT_EQ(w->Label13->caption(), QStringLiteral("Speedo"));
    EXPECT_EQ(w->Label15->caption(), QStringLiteral("5.2Nds"));
    EXPECT_EQ(echantillonsvitesse[2], 5.2);

    // A true wind computed from the apparent wind and the speed over ground.
    donnevent = 0;
    // Seen from the boat the wind is 10 knots across and 0 ahead. Taking off the boat's 6 knots
    // leaves -6 ahead, so the speed is sqrt(100 + 36) = 11.66 and the angle 90 + 31 = 121 degrees.
    instruments("10", "90", "6");
    tick();
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("Real calculated"));
    EXPECT_EQ(typevent, QStringLiteral("Calculated"));
    EXPECT_EQ(GPS::vitessevent, QStringLiteral("11.7"));
    EXPECT_EQ(GPS::anglevent, QStringLiteral("121"));
    // The sample holds the rounded 11.7 of the text, not the 11.66 of the calculation.
    EXPECT_EQ(echantillonsvent[3].vitesse, 11.7);
    EXPECT_EQ(echantillonsvent[3].angle, 121);
}

TEST_F(Tick, FilterRunsWhenTheCountReachesTheDurationAndThePointIsWritten)
{
    dureemoyenne = 3;
    instruments("12", "40", "6.2");
    // The timer is turned off to show at the end that the tick itself turns it on again.
    w->Timer1->setEnabled(false);
    for (int i = 1; i <= 2; ++i) {
        tick();
        EXPECT_EQ(nbvitesse, i);
        EXPECT_EQ(w->anglemoyvent->caption(), QString());
        EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
    }
    // Ten lines is the smallest list that the end steps empty.
    fill(w->ListBox1, 10);
    tick();
    EXPECT_EQ(w->anglemoyvent->caption(), QStringLiteral("40 °"));
    EXPECT_EQ(w->vmoyvent->caption(), QStringLiteral("12 Nds"));
    EXPECT_EQ(w->vmoy->caption(), QStringLiteral("6.2"));
    EXPECT_EQ(w->vmoypourcent->caption(), QStringLiteral("6.2"));
    EXPECT_EQ(w->anglemoyvent->fontColor(), navy);
    EXPECT_EQ(w->vmoyvent->fontColor(), navy);
    // The cell of 12 knots and 40 degrees, marked, saved and read back.
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("6.2"));
    EXPECT_EQ(w->StringGrid1->col(), 3);
    EXPECT_EQ(w->StringGrid1->row(), 3);
    EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 3, 3), QByteArray("6.2"));
    // The table has to follow the grid within the same tick, since the graph is drawn from the
    // table.
    EXPECT_EQ(tablepolaire(3, 3).vitesse, 6.2);
    // Both windows emptied, the recorder on, the full sentence list emptied.
    EXPECT_EQ(nbvent, 0);
    EXPECT_EQ(nbvitesse, 0);
    // Both the counts and the slots are cleared, so an old sample cannot enter the next average.
    EXPECT_EQ(echantillonsvent[1].vitesse, 0);
    EXPECT_EQ(echantillonsvitesse[1], 0);
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->ListBox1->count(), 0);
}

TEST_F(Tick, AveragingAboveTheWindowNeverRecords)
{
    dureemoyenne = 21;
    instruments("12", "40", "6.2");
    for (int i = 0; i < 25; ++i)
        tick();
    // The window holds 20 samples and the count stops there. A duration of 21 is therefore never
    // reached, however many ticks follow.
    EXPECT_EQ(nbvitesse, 20);
    EXPECT_EQ(w->vmoy->caption(), QString());
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
}

TEST_F(Tick, PointTextsHaveThreeSignificantDigitsHalfUp)
{
    dureemoyenne = 2;
    instruments("12", "40", "10.0");
    tick();
    GPS::vitessegps = QStringLiteral("10.5");
    tick();
    // The average is (10.0 + 10.5) / 2 = 10.25. Rounding half to even would give 10.2.
    EXPECT_EQ(w->vmoy->caption(), QStringLiteral("10.3"));
    EXPECT_EQ(w->vmoypourcent->caption(), QStringLiteral("10.3"));
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("10.3"));
}

TEST_F(Tick, BlendCarriesTheRetainedSpeed)
{
    kpourcent = 75;
    instruments("12", "40", "6.0");
    tick();
    // 75 % of the new 6.0 and 25 % of the retained 0 make 4.5.
    EXPECT_DOUBLE_EQ(vitesseretenue, 4.5) << "the first blend mixes with 0";
    GPS::vitessegps = QStringLiteral("7.0");
    // Set by hand so that the next blend starts from 6.0 and not from 4.5: 0.75 * 7 + 0.25 * 6 =
    // 6.75.
    vitesseretenue = 6.0;
    tick();
    EXPECT_DOUBLE_EQ(vitesseprecedente, 6.0);
    EXPECT_DOUBLE_EQ(vitesseretenue, 6.75);
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("6.75"));
}

TEST_F(Tick, KnewDecidesWhetherTheCellIsWritten)
{
    struct Case {
        std::uint8_t knew;
        const char *cell, *speed, *after;
        bool saved;
    };
    // With knew at 1 a higher speed replaces the cell, and the comparison uses the unrounded
    // speed: 6.8472 is below 6.85, while 6.851 is above it and gets saved although its text is the
    // same. With 0 even a lower speed replaces the cell; with 2 the filled cell stays.
    const std::vector<Case> cases = {
        {1, "6.85", "6.8472", "6.85", false}, {1, "6.85", "6.851", "6.85", true}, {1, "6.85", "7", "7", true},
        {0, "7.2", "6.1", "6.1", true},       {2, "7.2", "8", "7.2", false},
    };
    for (const Case &c : cases) {
        knew = c.knew;
        w->StringGrid1->setCell(3, 3, QString::fromLatin1(c.cell));
        // The file is emptied first, so that any content found after the tick proves a save.
        program.folder.write(QStringLiteral("polaires/Aurora.pl"), QByteArray());
        instruments("12", "40", QString::fromLatin1(c.speed));
        echantillonsvent[5] = Tvent{30, 0}; // no sample, but a slot to empty
        tick();
        EXPECT_EQ(w->StringGrid1->cells(3, 3), QString::fromLatin1(c.after)) << c.speed;
        EXPECT_EQ(!program.folder.read(QStringLiteral("polaires/Aurora.pl")).isEmpty(), c.saved) << c.speed;
        EXPECT_EQ(echantillonsvent[5].vitesse, 0) << c.speed << ": the windows are emptied whatever is decided";
        EXPECT_TRUE(w->Timer1->enabled()) << c.speed;
    }
}

TEST_F(Tick, RetainedSpeedOfZeroIsNeverWrittenNorAsked)
{
    // At 0 % nothing of the new speed is taken, so the retained speed stays at its earlier 0. A 0
    // means there is no point to record.
    kpourcent = 0;
    w->StringGrid1->setCell(3, 3, QStringLiteral("7.2"));
    instruments("12", "40", "6");
    tick();
    EXPECT_EQ(w->vmoypourcent->caption(), QString());
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("7.2"));
    // Nor in "Auto recording with confirmation": no question comes.
    w->RadioGroup2->setItemIndex(2);
    // An empty cell would take any real speed, so the missing question is due to the 0 alone.
    w->StringGrid1->setCell(3, 3, QString());
    tick();
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
    EXPECT_TRUE(w->Timer1->enabled());
}

TEST_F(Tick, ConfirmationAsksAndEachAnswerActs)
{
    const QString title = QStringLiteral("Recording a new point");
    w->RadioGroup2->setItemIndex(2);
    ASSERT_EQ(polaireencours, QStringLiteral("Aurora"));
    // 8 knots is column 2 and 48 degrees is row 4, since 24 + 3 * 8 = 48.
    instruments("8", "48", "6.85");

    // A cell holding a speed: its text in the question.
    w->StringGrid1->setCell(2, 4, QStringLiteral("6.5"));
    program.dialogs.expectQuestion(
        title, QStringLiteral("Replace the point speed 6.5 nds at 48° with the point speed 6.85 nds at 48° ?"),
        tk::Answer::Yes);
    tick();
    EXPECT_EQ(w->StringGrid1->cells(2, 4), QStringLiteral("6.85"));
    EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 2, 4), QByteArray("6.85"));
    EXPECT_TRUE(w->Timer1->enabled());

    // No: nothing written, the recorder goes on.
    w->StringGrid1->setCell(2, 4, QString());
    // The empty cell is saved before the tick, so an empty line in the file afterwards shows that
    // No wrote nothing.
    w->enregistrer1();
    program.dialogs.expectQuestion(
        title, QStringLiteral("Replace the point speed no value nds at 48° with the point speed 6.85 nds at 48° ?"),
        tk::Answer::No);
    tick();
    EXPECT_EQ(w->StringGrid1->cells(2, 4), QString());
    EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 2, 4), QByteArray());
    EXPECT_TRUE(w->Timer1->enabled());

    // Cancel: Manual Edit, the recorder off.
    fill(w->ListBox1, 12);
    program.dialogs.expectQuestion(
        title, QStringLiteral("Replace the point speed no value nds at 48° with the point speed 6.85 nds at 48° ?"),
        tk::Answer::Cancel);
    tick();
    EXPECT_EQ(w->RadioGroup2->itemIndex(), 3);
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->StringGrid1->cells(2, 4), QString());
    // Cancel goes through the change to Manual Edit, which stops the recorder; the usual end steps
    // would have left the timer on.
    EXPECT_EQ(lines(w->ListBox1), QStringList{QStringLiteral("STOP !!!")});
    EXPECT_TRUE(w->StringGrid1->isEnabled());
    // Manual Edit shows the polar that was being recorded, the one loaded last.
    EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("Aurora"));
    EXPECT_EQ(polaireaffichee, QStringLiteral("Aurora"));
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Aurora Manual Edit"));
}

TEST_F(Tick, AveragedWindInNoBinShowsRedAndRecordsNothing)
{
    // The last column stands for 40 knots and 50 is out of its reach, while 40 degrees fits row 3.
    // The colours are therefore set apart from each other.
    instruments("50", "40", "6");
    w->Timer1->setEnabled(false);
    fill(w->ListBox1, 12);
    tick();
    EXPECT_EQ(w->vmoyvent->caption(), QStringLiteral("50 Nds"));
    EXPECT_EQ(w->vmoyvent->fontColor(), red);
    EXPECT_EQ(w->anglemoyvent->fontColor(), navy);
    EXPECT_EQ(echantillonsvent[1].vitesse, 50) << "the windows keep their samples";
    EXPECT_FALSE(w->Timer1->enabled()) << "no end steps";
    EXPECT_EQ(w->ListBox1->count(), 12);

    // The filter has already reset the counts, so this sample goes into slot 1 over the 50 and is
    // averaged alone. 19 degrees lies 5 below the first row's 24, beyond the tolerance in use.
    instruments("12", "19", "6");
    tick();
    EXPECT_EQ(w->anglemoyvent->fontColor(), red);
    EXPECT_EQ(w->vmoyvent->fontColor(), navy);
}

TEST_F(Tick, BoatAtRestGivesNoPoint)
{
    dureemoyenne = 2;
    instruments("12", "40", "0.0");
    tick();
    tick();
    // An average of 0 stands for no result, so the captions are left with their units alone.
    EXPECT_EQ(w->anglemoyvent->caption(), QStringLiteral(" °"));
    EXPECT_EQ(w->vmoyvent->caption(), QStringLiteral(" Nds"));
    EXPECT_EQ(w->vmoy->caption(), QString());
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
    // The filter did run: it resets the count even when it finds no average.
    EXPECT_EQ(nbvitesse, 0);
}

TEST_F(Tick, SentenceListEmptiedOnlyAtTheEndSteps)
{
    // No average is due in these ticks, which shows that a tick that merely collects reaches the
    // end steps as well.
    dureemoyenne = 5;
    instruments("12", "40", "6");
    fill(w->ListBox1, 9);
    tick();
    EXPECT_EQ(w->ListBox1->count(), 9);
    fill(w->ListBox1, 10);
    tick();
    EXPECT_EQ(w->ListBox1->count(), 0);
}

TEST_F(Tick, ManualEditOnlyClearsTheWarningsAndKeepsTheRecorderOn)
{
    w->RadioGroup2->setItemIndex(3);
    instruments("12", "40", "6");
    w->Label17->setCaption(QStringLiteral("No wind data !"));
    tick();
    EXPECT_EQ(w->Label17->caption(), QString());
    // The instruments are usable, yet no sample is taken in this mode.
    EXPECT_EQ(nbvent, 0);
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QString());
    EXPECT_TRUE(w->Timer1->enabled());
}

namespace {

// Plays a timer event for the recorder while a tick's box is open.
class TimerDuringBoxes : public testenv::ScriptedDialogs {
public:
    tk::Answer questionYesNoCancel(const QString &title, const QString &text) override
    {
        // Counted before the timer event, so that a question opened by a nested tick would raise
        // the count above 1.
        ++questions;
        // The timer is turned on in case the tick had turned it off; the event must be refused by
        // the recorder's own guard, not by a stopped timer.
        polairedubateau->Timer1->setEnabled(true);
        timerEvent();
        const tk::Answer a = ScriptedDialogs::questionYesNoCancel(title, text);
        // The scripted answer is used up first, so the queue of expected boxes stays in step even
        // when the error is thrown.
        if (failOnQuestion)
            throw tk::Error(QStringLiteral("disk full"));
        return a;
    }
    void error(const QString &text) override
    {
        ++errors;
        timerEvent();
        ScriptedDialogs::error(text);
    }
    int questions = 0;
    int errors = 0;
    bool failOnQuestion = false;

private:
    void timerEvent()
    {
        // Should a nested tick open a box, that box would fire the timer again without end. This
        // stops it after one level, and the counters then show the fault.
        if (inside_)
            return;
        inside_ = true;
        polairedubateau->Timer1Timer();
        inside_ = false;
    }
    bool inside_ = false;
};

} // namespace

TEST_F(Tick, NoTickStartsWhileATicksBoxIsOpen)
{
    TimerDuringBoxes boxes;
    w->RadioGroup2->setItemIndex(2);
    instruments("12", "40", "6");
    const QString question =
        QStringLiteral("Replace the point speed no value nds at 40° with the point speed 6 nds at 40° ?");
    boxes.expectQuestion(QStringLiteral("Recording a new point"), question, tk::Answer::No);
    w->Timer1Timer();
    EXPECT_EQ(boxes.questions, 1);

    // This second tick also proves that the guard was released after the first. The answer No left
    // the cell empty, so the same question comes again, and the error then leaves the tick and is
    // shown by Timer1Timer.
    boxes.failOnQuestion = true;
    boxes.expectQuestion(QStringLiteral("Recording a new point"), question, tk::Answer::No);
    boxes.expectError(QStringLiteral("disk full"));
    w->Timer1Timer();
    EXPECT_EQ(boxes.questions, 1 + 1);
    // A timer event is played during the error box too, so the guard has to hold until that box is
    // closed.
    EXPECT_EQ(boxes.errors, 1);
    EXPECT_TRUE(boxes.allConsumed());
}

TEST(WindBinning, WindowMethodUsesTheRecordingTolerances)
{
    testenv::Program program;
    program.create();
    rangesw = 3;
    rangeaw = 5;
    // Both 4 and 8 lie within 3 knots of 5.5, and the higher one is taken. 19 is exactly 5 from
    // 24, so the tolerance includes its limit.
    const Tvent r = polairedubateau->levent(Tvent{5.5, 19});
    EXPECT_EQ(r.vitesse, 8);
    EXPECT_EQ(r.angle, 24);
    Tvent kept{8, 48};
    rangesw = 1;
    rangeaw = 2;
    // 50 is beyond the last speed, and 28 lies 4 degrees from both 24 and 32, more than the 2
    // allowed. With no bin found, this form leaves the caller's values as they were.
    polairedubateau->levent(Tvent{50, 28}, kept);
    EXPECT_EQ(kept.vitesse, 8);
    EXPECT_EQ(kept.angle, 48);
}

using testenv::echantillons;

TEST(AveragingFilter, ReadsTheSettingsAndResetsBothCounts)
{
    dureemoyenne = 3;
    seuilecart = 1;
    seuilecartvvent = 1;
    seuilecartdirvent = 1;
    // Any count other than 0 would do; the samples come in as an argument, but the filter resets
    // these globals as well.
    nbvent = 7;
    nbvitesse = 7;
    // Two speeds are fewer than the duration of 3, so the result is 0, meaning no average.
    const Tmoyennes none = filtremoyenne(echantillons({6, 6}, {{10, 40}}));
    EXPECT_EQ(none.vitesse, 0);
    EXPECT_EQ(nbvent, 0);
    EXPECT_EQ(nbvitesse, 0);
    nbvent = 3;
    nbvitesse = 3;
    // The 9 is left out because it is too far from the others for a limit of 1; with it the mean
    // would be 27 / 4 = 6.75.
    const Tmoyennes m = filtremoyenne(echantillons({6, 6, 6, 9}, {{10, 40}}));
    EXPECT_DOUBLE_EQ(m.vitesse, 6);
    EXPECT_EQ(nbvent, 0);
    EXPECT_EQ(nbvitesse, 0);
    // There is no fixture here to restore the settings, and later tests in the same process would
    // see them.
    dureemoyenne = seuilecart = seuilecartvvent = seuilecartdirvent = 0;
}

namespace {

// A tiny file system mounted over a folder, filled up by one file; gone
// with the object. Only the system's administrator can mount one.
class FullDisk {
public:
    // The folder must end with a slash, since file names are appended to it directly. If the mount
    // is not possible the constructor returns early and ok() stays false.
    explicit FullDisk(const QString &folder) : folder_(folder)
    {
        // What the folder holds goes onto the new file system.
        QTemporaryDir keep;
        if (!keep.isValid() || ::geteuid() != 0)
            return;
        // Mounting hides what the folder held, so its files are copied out before and back in
        // after. Folders are not in this list and are made again below.
        const QStringList names = QDir(folder).entryList(QDir::Files);
        for (const QString &n : names)
            QFile::copy(folder + n, keep.filePath(n));
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
            return;
        mounted_ = true;
        for (const QString &n : names)
            QFile::copy(keep.filePath(n), folder + n);
        for (const char *d : {"ocpn", "maxs", "qtv"})
            QDir(folder).mkdir(QLatin1String(d));
        QFile filler(folder + QStringLiteral("filler"));
        // Unbuffered writing matters: with a buffer, write() could accept blocks that no longer
        // fit, and the loop would not notice the full disk in time.
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
    }
    ~FullDisk()
    {
        // Without this check a failed mount would be followed by an attempt to unmount something
        // this object never mounted. The -l detaches the file system even if a file on it is still
        // open.
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    bool ok() const { return mounted_; }
    void makeRoom() const { QFile::remove(folder_ + QStringLiteral("filler")); }

private:
    QString folder_;
    bool mounted_ = false;
};

} // namespace

TEST_F(Tick, PointsThatCannotBeSavedStayOnScreenAndTheNextSaveWritesThemAll)
{
    struct Case {
        const char *name;
        bool fullDisk;
    };
    const QString pl = program.folder.file(QStringLiteral("polaires/Aurora.pl"));
    for (const Case c : {Case{"write-protected polar file", false}, Case{"full disk", true}}) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so the file system is unmounted at the end of the turn, also
        // when the case is skipped.
        std::optional<FullDisk> disk;
        if (c.fullDisk) {
            disk.emplace(program.folder.file(QStringLiteral("polaires/")));
            if (!disk->ok()) {
                std::cout << "full disk not tried: no file system can be mounted here\n";
                continue;
            }
        } else {
            QFile::setPermissions(pl, QFile::ReadOwner);
        }
        const QByteArray before = program.folder.read(QStringLiteral("polaires/Aurora.pl"));
        // The first failure is told once; a full disk is an input/output
        // error of each save.
        if (c.fullDisk)
            program.dialogs.expectError(QStringLiteral("disk full"));
        else
            program.dialogs.expectMessage(QStringLiteral("The polar %1 cannot be saved: Permission denied").arg(pl));
        instruments("12", "40", "6.1");
        w->Timer1Timer();
        // Unlike the refused write, which is told once, the full disk is expected again for the
        // second point.
        if (c.fullDisk)
            program.dialogs.expectError(QStringLiteral("disk full"));
        instruments("16", "88", "7.2");
        w->Timer1Timer();
        EXPECT_TRUE(program.dialogs.allConsumed());
        EXPECT_EQ(program.folder.read(QStringLiteral("polaires/Aurora.pl")), before);
        // Both points are in the spreadsheet and in the table the graph is
        // drawn from.
        EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("6.1"));
        // 16 knots is column 4 and 88 degrees is row 9, since 24 + 8 * 8 = 88.
        EXPECT_EQ(w->StringGrid1->cells(4, 9), QStringLiteral("7.2"));
        EXPECT_EQ(tablepolaire(3, 3).vitesse, 6.1);
        EXPECT_EQ(tablepolaire(4, 9).vitesse, 7.2);

        // Once the polar can be saved, the next point's save writes all three.
        if (c.fullDisk)
            disk->makeRoom();
        else
            QFile::setPermissions(pl, QFile::ReadOwner | QFile::WriteOwner);
        // This tick brings a point for column 5, row 13 (24 + 12 * 8 = 120). Its save writes the
        // whole grid, and so also the two points that could not be saved.
        instruments("20", "120", "8.3");
        w->Timer1Timer();
        EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 3, 3), QByteArray("6.1"));
        EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 4, 9), QByteArray("7.2"));
        EXPECT_EQ(polarLine(QStringLiteral("Aurora"), 5, 13), QByteArray("8.3"));
        EXPECT_EQ(w->StringGrid1->cells(5, 13), QStringLiteral("8.3"));
        // Emptying and saving removes the three points, so the next case does not find them
        // already recorded.
        w->tableau1vide();
        w->enregistrer1();
    }
}
