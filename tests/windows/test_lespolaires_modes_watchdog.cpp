// The data watchdog on its own timer, beside the recorder's, with the
// instruments on a pseudo-terminal: what it takes for silence at start,
// and a device that goes away and comes back under the same name.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"
#include "support/recording.h"
#include "toolkit/model/barrier.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <utility>

#include <unistd.h>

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

namespace {

// A device name of the test's own for a pseudo-terminal's slave (a
// symbolic link), so that a device can go away and come back under the
// same name, as a USB adapter does.
class Device {
public:
    explicit Device(QString path) : path_(std::move(path)) {}
    ~Device() { unplug(); }
    const QString &path() const { return path_; }
    bool plug(const testenv::PseudoTerminal &pty)
    {
        return ::symlink(QFile::encodeName(pty.slave).constData(), QFile::encodeName(path_).constData()) == 0;
    }
    void unplug() { ::unlink(QFile::encodeName(path_).constData()); }

private:
    QString path_;
};

// The instruments: two sentences every 250 ms, the newest always a new one.
class Feed {
public:
    Feed()
    {
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (pty_)
                pty_->write(burst(++n_, angle_, 2));
        });
    }
    void start(const testenv::PseudoTerminal &pty, int angle)
    {
        pty_ = &pty;
        angle_ = angle;
        timer_.start();
    }
    void stop()
    {
        timer_.stop();
        pty_ = nullptr;
    }

private:
    QTimer timer_;
    const testenv::PseudoTerminal *pty_ = nullptr;
    int angle_ = 0;
    int n_ = 0;
};

struct Away {
    const char *name;
    // Whether the device stays away until the watchdog holds that no data
    // comes; else it comes back 7 s after the box opened.
    bool untilNoData;
    // From the device's return to the first point recorded again, in ms:
    // the next watchdog tick opens the port; after No data the tick after
    // it sees the new sentences and starts the recorder.
    int pointWithin;
};

void PrintTo(const Away &away, std::ostream *os)
{
    *os << away.name;
}

class DeviceComesBack : public ::testing::TestWithParam<Away> {};

} // namespace

TEST_P(DeviceComesBack, WhileThePortsErrorBoxIsOpenThePortIsOpenedAgainAndTheBoxCloses)
{
    const Away &away = GetParam();
    testenv::Program program;
    Device device(program.folder.file(QStringLiteral("ttyBOAT")));
    testenv::PseudoTerminal first;
    ASSERT_TRUE(device.plug(first));
    testenv::Settings settings = settingsOn(device.path());
    settings.average = 1;
    testenv::writeSettings(program.folder.path(), settings);
    program.create();
    Tpolairedubateau *w = polairedubateau;
    w->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 5000));
    ASSERT_TRUE(confport->portgps->connected());

    // Recording at 40 degrees.
    Feed feed;
    feed.start(first, 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->StringGrid1->cells(3, 3) == QLatin1String("6"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return dernieretrame.startsWith(QLatin1Char('$')); }, 7000))
        << "the watchdog saw the sentences";

    // The device goes away; within a watchdog tick its open fails with the
    // one box, left open. Under it the watchdog goes on: after a silence it
    // stops the recorder, which then saves nothing more.
    feed.stop();
    first.closeMaster();
    device.unplug();
    testenv::PseudoTerminal second;
    QElapsedTimer sincePlugged;
    const QString polar = program.folder.file(QStringLiteral("polaires/Aurora.pl"));
    program.dialogs.expectError(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM (Error: 2)"), [&] {
        EXPECT_FALSE(confport->portgps->connected());
        if (away.untilNoData) {
            ASSERT_TRUE(QTest::qWaitFor([] { return dernieretrame == QLatin1String("No data"); }, 35000));
            EXPECT_FALSE(w->Timer1->enabled());
            EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording ON"));
            const QDateTime saved = QFileInfo(polar).lastModified();
            QTest::qWait(6000);
            EXPECT_EQ(QFileInfo(polar).lastModified(), saved) << "no point of frozen values";
        } else {
            QTest::qWait(7000);
        }
        EXPECT_FALSE(confport->portgps->connected());

        // Back under the same name, the box still open.
        ASSERT_TRUE(device.plug(second));
        sincePlugged.start();
        feed.start(second, 88);
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.dialogs.closedByCode() == 1; }, 7000))
            << "the box closes itself once the port is open";
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return !confport->portgps->connected(); }, 3000));
    // The box comes at the next watchdog tick and stays until it closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.dialogs.allConsumed(); }, 6000 + 35000 + 6000 + 7000));
    EXPECT_TRUE(confport->portgps->connected());

    // Points are recorded again, at 88 degrees.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->StringGrid1->cells(3, 9) == QLatin1String("6"); }, 20000));
    EXPECT_LE(sincePlugged.elapsed(), away.pointWithin);
    feed.stop();
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(program.dialogs.shown().filter(QStringLiteral("error:")).size(), 1) << "one box";
    EXPECT_EQ(program.dialogs.closedByCode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Away, DeviceComesBack,
                         ::testing::Values(Away{"BeforeNoData", false, 10000}, Away{"PastNoData", true, 15000}),
                         [](const ::testing::TestParamInfo<Away> &info) { return std::string(info.param.name); });

namespace {

// The recorder's question stays open while whileAsked runs, as the events
// of its loop would.
class QuestionLeftOpen : public testenv::ScriptedDialogs {
public:
    tk::Answer questionYesNoCancel(const QString &title, const QString &text) override
    {
        const tk::Answer answer = ScriptedDialogs::questionYesNoCancel(title, text);
        if (whileAsked) {
            tk::NestedLoopScope scope;
            std::exchange(whileAsked, {})();
        }
        return answer;
    }
    std::function<void()> whileAsked;
};

using RecorderAsks = testenv::Recording;

} // namespace

TEST_F(RecorderAsks, DevicesBoxOverTheQuestionClosesOnceThePortOpensAndTheAnswerStillApplies)
{
    Device device(program.folder.file(QStringLiteral("ttyBOAT")));
    testenv::PseudoTerminal pty;
    ASSERT_TRUE(device.plug(pty));
    comport::ComPort *port = confport->portgps;
    port->setPort(device.path());
    ASSERT_TRUE(tk::fire([&] { port->open(); }));
    w->RadioGroup2->setItemIndex(2);
    w->afficheon();
    instruments(QStringLiteral("12"), QStringLiteral("40"), QStringLiteral("6"));

    QuestionLeftOpen boxes;
    const auto watchdog = [&] { return tk::fire([&] { w->Timer2Timer(); }); };
    boxes.expectQuestion(
        QStringLiteral("Recording a new point"),
        QStringLiteral("Replace the point speed no value nds at 40° with the point speed 6 nds at 40° ?"),
        tk::Answer::Yes);
    boxes.whileAsked = [&] {
        // The device goes away while the question waits: the watchdog's box
        // opens over it and closes once the device is back and open.
        port->close();
        device.unplug();
        boxes.expectError(comport::ComPort::openFailureMessage(2), [&] {
            EXPECT_FALSE(watchdog());
            ASSERT_TRUE(device.plug(pty));
            watchdog();
            EXPECT_TRUE(port->connected());
        });
        EXPECT_FALSE(watchdog());
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.closedByCode(), 1);
    };
    tk::fire([&] { w->Timer1Timer(); });

    // The answer applies as it would have: the point is written and the
    // recorder runs on the reopened port.
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(w->StringGrid1->cells(3, 3), QStringLiteral("6"));
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_TRUE(port->connected());
    EXPECT_EQ(boxes.shown().filter(QStringLiteral("error:")).size(), 1);
    port->close();
}
