// The data watchdog on its own timer, beside the recorder's, with the
// instruments on a pseudo-terminal: what it takes for silence at start,
// and a device that goes away and comes back under the same name.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;

namespace {

QByteArray nmea(const QByteArray &body)
{
    unsigned sum = 0;
    for (char ch : body)
        sum ^= static_cast<unsigned char>(ch);
    return "$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// A burst of an instrument's sentences, the apparent wind at angle and the
// speed over ground; the fixes carry their time, so that the newest
// sentence of every burst is a new one.
QByteArray burst(int n, int angle, int sentences = 12)
{
    QByteArray out;
    for (int i = 0; i < sentences / 2; ++i) {
        const QByteArray time = QByteArray::number(100000 + n * 10 + i);
        out += nmea("IIMWV," + QByteArray::number(angle) + ".0,R,12.0,N,A");
        out += nmea("GPRMC," + time + ",A,4916.45,N,12311.12,W,6.0,54.7,191194,020.3,E");
    }
    return out;
}

// Apparent wind and the speed over ground, a point from 10 samples.
testenv::Settings settingsOn(const QString &port)
{
    testenv::Settings s;
    s.port = port;
    s.sentences = {1, 1, 0, 0, 0}; // RMC and MWV
    s.wind = 1;
    s.boatSpeed = 1;
    s.average = 10;
    return s;
}

} // namespace

TEST(DataWatchdogOnTheTimers, SentencesTheRecorderEmptiedBeforeTheFirstTickAreNoSilence)
{
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Program program;
    testenv::writeSettings(program.folder.path(), settingsOn(pty.slave));
    program.create();
    // The watchdog's timer runs from the window's creation: its first tick
    // comes about 5 s from now.
    QElapsedTimer sinceCreation;
    sinceCreation.start();
    Tpolairedubateau *w = polairedubateau;
    w->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 5000));
    ASSERT_TRUE(confport->portgps->connected());
    ASSERT_TRUE(w->Timer1->enabled());

    // A burst of 12 sentences after each recorder tick, which the next tick
    // empties at 10 lines; the last burst goes out early enough that the
    // tick emptying it comes before the watchdog's first tick, with no
    // sentence between them. After that tick the bursts go on.
    int n = 0;
    int emptied = 0;
    bool nodataShown = false;
    bool watchdogTicked = false;
    bool streaming = true;
    const auto send = [&] { ASSERT_TRUE(pty.write(burst(++n, 40))); };
    const tk::Handler recorderTick = w->Timer1->onTimer;
    w->Timer1->onTimer = [&] {
        const int before = w->ListBox1->count();
        recorderTick();
        if (before >= 10 && w->ListBox1->count() == 0)
            ++emptied;
        if (sinceCreation.elapsed() >= 2600 && !watchdogTicked)
            streaming = false;
        if (streaming)
            send();
    };
    struct FirstTick {
        int lines = -1, emptied = 0, samples = 0, samplesAfter = 0;
    } first;
    const tk::Handler watchdogTick = w->Timer2->onTimer;
    w->Timer2->onTimer = [&] {
        const bool firstTick = !watchdogTicked;
        if (firstTick)
            first = {w->ListBox1->count(), emptied, nbvitesse, 0};
        watchdogTick();
        if (firstTick) {
            first.samplesAfter = nbvitesse;
            streaming = true;
        }
        watchdogTicked = true;
        nodataShown = nodataShown || dernieretrame == QLatin1String("No data");
    };
    send();

    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdogTicked; }, 8000));
    ASSERT_GE(first.emptied, 1) << "the recorder emptied the list of received sentences";
    ASSERT_EQ(first.lines, 0) << "and nothing came since, up to the watchdog's first tick";
    ASSERT_GT(first.samples, 0);

    EXPECT_FALSE(nodataShown);
    EXPECT_NE((w->ListBox1->count() > 0 ? w->ListBox1->line(0) : QString()).toStdString(), "No data");
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(first.samplesAfter, first.samples) << "the samples are kept";
    EXPECT_NE(w->Label17->caption().toStdString(), "No wind data !");
    EXPECT_NE(w->Label18->caption().toStdString(), "No speed data !");

    // The point comes with the tenth sample, and No data never showed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->StringGrid1->cells(3, 3).isEmpty(); }, 12000));
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("6"));
    EXPECT_FALSE(nodataShown);

    // A real silence is still one: the instruments stop, the recorder
    // empties the list of their last sentences, and No data comes when the
    // empty list has been counted to 5 ticks after the tick that counted
    // the last sentence, 20 to 30 s after it.
    streaming = false;
    QElapsedTimer sinceLast;
    sinceLast.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nodataShown; }, 40000));
    EXPECT_GE(sinceLast.elapsed(), 19000);
    EXPECT_LE(sinceLast.elapsed(), 32000);
    EXPECT_EQ(w->ListBox1->line(0), QStringLiteral("No data"));
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->Label17->caption(), QStringLiteral("No wind data !"));
}
