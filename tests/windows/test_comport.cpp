// The pace at which the serial port is read, on pseudo-terminals played at a
// real line's speed from a thread of their own: what the recorder's and the
// watchdog's ticks see, how often a fast line wakes the program, and that
// every byte arrives, in order, without ever filling the terminal's buffer.

#include "comport/comport.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "support/pty.h"
#include "support/recording.h"
#include "support/serialline.h"
#include "toolkit/model/barrier.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <sys/resource.h>
#include <vector>

using namespace std::chrono_literals;
using Clock = testenv::SerialLine::Clock;
using configurerleport::confport;

namespace {

// What a pseudo-terminal, like a serial port's terminal, keeps for its
// reader: 4 KiB, less the one byte Linux's line discipline leaves free. A
// read that takes that much found the buffer full.
constexpr qsizetype terminalBuffer = 4095;

QByteArray sentence(const QByteArray &body)
{
    char sum = 0;
    for (char c : body)
        sum ^= c;
    return "$" + body + "*" + QByteArray::number(static_cast<uchar>(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// Numbered apparent winds, all of one length: the number is the wind
// speed's decimals.
QByteArray numbered(int i)
{
    return sentence("IIMWV,045.0,R,12." + QByteArray::number(i).rightJustified(5, '0') + ",N,A");
}

// The number of a wind speed text, -1 for none.
int numberOfSpeed(const QString &speed)
{
    return speed.startsWith(QLatin1String("12.")) ? speed.mid(3).toInt() : -1;
}

int numberOf(const QString &sentence)
{
    const QStringList fields = sentence.split(QLatin1Char(','));
    return fields.size() > 3 && fields[2] == QLatin1String("R") ? numberOfSpeed(fields[3]) : -1;
}

// A stream of different sentences, about the given length.
QByteArray stream(qsizetype bytes)
{
    QByteArray out;
    for (int i = 0; out.size() < bytes; ++i)
        out += i % 3 == 0   ? numbered(i)
               : i % 3 == 1 ? sentence("GPRMC,1235" + QByteArray::number(i % 60).rightJustified(2, '0') +
                                       ",A,4807.038,N,01131.000,E,6.4,084.4,230394,003.1,W")
                            : sentence("HCHDG," + QByteArray::number(i % 360) + ".5,,,7.1,W");
    return out;
}

// The times the calling thread went to sleep and was woken again.
long wakes()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Runs the event loop for a while as the program does: asleep until
// something is due.
void runFor(std::chrono::milliseconds ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A port open on a pseudo-terminal at a line speed, keeping what it reads.
struct Reader {
    explicit Reader(int baud)
    {
        port.setPort(pty.slave);
        port.setBaudRate(baud);
        tk::fire([this] { port.open(); });
        port.onReceived = [this](const QByteArray &bytes) {
            received += bytes;
            largest = std::max(largest, bytes.size());
        };
    }
    testenv::PseudoTerminal pty;
    comport::ComPort port;
    QByteArray received;
    qsizetype largest = 0;
};

} // namespace

// A fast line is read in holds of about a kibibyte: from an instrument's
// pace to the line's full speed, no read ever finds the terminal's buffer
// full (where a serial port would lose what comes next), and the full line
// wakes the program at most 25 times a second.
TEST(LinePace, AFastLineIsReadInBatchesThatNeverFillTheTerminal)
{
    for (const int baud : {38400, 115200}) {
        SCOPED_TRACE(baud);
        Reader r(baud);
        ASSERT_TRUE(r.port.connected());
        // Instruments at a dozen sentences a second; then, just after a
        // read, the line full for five seconds.
        std::atomic<bool> full = false;
        const auto keep = r.port.onReceived;
        r.port.onReceived = [&](const QByteArray &bytes) {
            keep(bytes);
            if (r.received.size() > 800)
                full = true;
        };
        testenv::SerialLine line(r.pty);
        line.repeatUntil(full, numbered, baud, 83ms, 16);
        line.play(stream(baud / 10 * 5), baud, 16);
        line.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return full.load(); }, 10000));
        runFor(1000ms);
        const long before = wakes();
        runFor(3500ms);
        const double perSecond = (wakes() - before) / 3.5;
        ASSERT_TRUE(QTest::qWaitFor([&] { return line.finished() && r.received.size() >= line.written(); }, 10000));
        const QByteArray sent = line.sent();
        EXPECT_TRUE(line.whole());
        EXPECT_TRUE(r.received == sent) << "bytes lost or out of order";
        EXPECT_LT(r.largest, terminalBuffer);
        EXPECT_LE(perSecond, 25);
    }
}

// A device that ignores its speed setting (a USB one, a pseudo-terminal)
// brings bytes faster than the port's rate: after a pause shorter than a
// silence, the pace told over the pause is slow, and the hold it gives must
// not let the line, going on at its own speed, fill the terminal.
TEST(LinePace, ALineFasterThanItsSettingNeverFillsTheTerminalAfterAPause)
{
    Reader r(4800);
    ASSERT_TRUE(r.port.connected());
    testenv::SerialLine line(r.pty);
    const QByteArray before = stream(115200 / 10 * 2);
    const QByteArray after = stream(115200 / 10 * 2);
    line.play(before, 115200, 64);
    line.pause(600ms);
    line.play(after, 115200, 64);
    line.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return line.finished() && r.received.size() >= line.written(); }, 15000));
    EXPECT_TRUE(line.whole());
    EXPECT_TRUE(r.received == before + after) << "bytes lost or out of order";
    EXPECT_LT(r.largest, terminalBuffer);
}

// After a silence the first sentence is read whole as soon as its last byte
// comes, even when the line brings it a few bytes at a time; the hold of an
// instrument's pace begins after it.
TEST(LinePace, TheFirstSentenceAfterASilenceIsReadWholeAtOnce)
{
    Reader r(4800);
    ASSERT_TRUE(r.port.connected());
    testenv::SerialLine line(r.pty);
    const QByteArray before = stream(960);
    // A position, one of the longest sentences: 145 ms at 4800 baud.
    const QByteArray first = sentence("GPRMC,123519,A,4807.038,N,01131.000,E,6.4,084.4,230394,003.1,W");
    const QByteArray after = stream(480);
    line.play(before, 4800, 8);
    line.pause(1500ms);
    line.play(first + after, 4800, 8);
    line.start();
    const qint64 whole = before.size() + first.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.received.size() >= whole; }, 10000));
    const Clock::time_point read = Clock::now();
    const double waited = std::chrono::duration<double, std::milli>(read - line.when(whole)).count();
    EXPECT_LT(waited, 150) << "the first sentence waited for a hold";
    ASSERT_TRUE(QTest::qWaitFor([&] { return line.finished() && r.received.size() >= whole + after.size(); }, 5000));
    EXPECT_TRUE(r.received == before + first + after);
}

// A minute of a 115200-baud line at full speed: every byte, in order, in
// batches that wake the program at most 25 times a second.
TEST(LinePace, AMinuteOfAFullFastLineArrivesWholeAndInOrder)
{
    constexpr int baud = 115200;
    Reader r(baud);
    ASSERT_TRUE(r.port.connected());
    testenv::SerialLine line(r.pty);
    const QByteArray sent = stream(baud / 10 * 60);
    line.play(sent, baud, 16);
    line.start();
    runFor(2000ms);
    const long before = wakes();
    runFor(56000ms);
    const double perSecond = (wakes() - before) / 56.0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return line.finished() && r.received.size() >= sent.size(); }, 20000));
    EXPECT_TRUE(line.whole());
    EXPECT_EQ(r.received.size(), sent.size());
    EXPECT_TRUE(r.received == sent) << "bytes lost or out of order";
    EXPECT_LT(r.largest, terminalBuffer);
    EXPECT_LE(perSecond, 25);
}

namespace {

class Ticks : public testenv::Recording {
protected:
    void SetUp() override
    {
        Recording::SetUp();
        ASSERT_FALSE(pty.slave.isEmpty());
        configurerleport::phrases.fill(1);
        confport->portgps->setPort(pty.slave);
        confport->portgps->setBaudRate(4800);
        confport->portgps->open();
        w->afficheon();
    }
    void TearDown() override
    {
        confport->portgps->close();
        Recording::TearDown();
    }
    testenv::PseudoTerminal pty;
};

} // namespace

// At an instrument's 4800 baud, the recorder's and the watchdog's ticks see
// the newest sentence that had arrived when they came, never one of an
// earlier read; so the watchdog's "No data" comes 20 to 25 seconds after
// the last sentence.
TEST_F(Ticks, SeeTheNewestSentenceAndNoDataComesTwentyToTwentyFiveSecondsAfterTheLast)
{
    const qsizetype length = numbered(0).size();
    // Sentences back to back; the line falls silent just before a watchdog
    // tick, as late as it can while the tick still sees the last sentence.
    std::atomic<bool> silent = false;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setTimerType(Qt::PreciseTimer);
    QObject::connect(&silence, &QTimer::timeout, [&] { silent = true; });
    testenv::SerialLine line(pty);
    line.repeatUntil(silent, numbered, 4800);
    const Clock::time_point start = Clock::now();
    line.start();
    std::vector<Clock::time_point> watchdogAt;

    struct Seen {
        const char *tick;
        double at;
        int expected, seen;
    };
    std::vector<Seen> stale;
    int recorderTicks = 0;
    std::optional<Clock::time_point> noData;
    // The newest whole sentence written a little before a moment: the
    // bytes need a moment to pass through the terminal.
    const auto newestBefore = [&](Clock::time_point t) {
        return static_cast<int>(line.writtenBy(t - 50ms) / length) - 1;
    };
    const auto seconds = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };

    const tk::Handler recorderTick = w->Timer1->onTimer;
    w->Timer1->onTimer = [&] {
        const Clock::time_point now = Clock::now();
        const int expected = newestBefore(now);
        recorderTick();
        ++recorderTicks;
        const int seen = numberOfSpeed(GPS::ventappvitesse);
        if (seen < expected)
            stale.push_back({"recorder", seconds(now), expected, seen});
    };
    const tk::Handler watchdogTick = w->Timer2->onTimer;
    w->Timer2->onTimer = [&] {
        const Clock::time_point now = Clock::now();
        const int expected = newestBefore(now);
        watchdogTick();
        watchdogAt.push_back(now);
        if (watchdogAt.size() == 2) {
            const auto period = watchdogAt[1] - watchdogAt[0];
            silence.start(std::chrono::duration_cast<std::chrono::milliseconds>(period - 250ms));
        }
        const QString top = w->ListBox1->count() > 0 ? w->ListBox1->line(0) : QString();
        if (top == QLatin1String("No data")) {
            if (!noData)
                noData = now;
        } else if (numberOf(top) < expected) {
            stale.push_back({"watchdog", seconds(now), expected, numberOf(top)});
        }
    };

    ASSERT_TRUE(QTest::qWaitFor([&] { return noData.has_value(); }, 45000));
    ASSERT_TRUE(line.finished());
    ASSERT_TRUE(silent.load()) << "No data while sentences came";
    ASSERT_TRUE(line.whole());
    const Clock::time_point last = line.lastWrite();
    EXPECT_GE(recorderTicks, 9);
    EXPECT_GE(watchdogAt.size(), 3u);
    for (const Seen &s : stale)
        ADD_FAILURE() << "the " << s.tick << "'s tick at " << s.at << " s saw sentence " << s.seen << ", not "
                      << s.expected;
    const double quiet = std::chrono::duration<double>(*noData - last).count();
    EXPECT_GE(quiet, 20.0);
    EXPECT_LE(quiet, 25.0);
}
