// Sentence reception: the main window's packet handler, the raw sentence
// view, and the serial port on real pseudo-terminals (the framer's own tests
// are in tests/model/test_comdatapacket.cpp).

#include "comport/comport.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "instruments/terminal.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

using configurerleport::confport;
using lespolaires::polairedubateau;
using terminal::leterminal;

namespace {

const QString rmc = QStringLiteral("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n");
const QString mwv = QStringLiteral("$IIMWV,214.8,R,0.1,K,A*36\r\n");
const QString hdg = QStringLiteral("$HCHDG,101.1,,,7.1,W*3C\r\n");
const QColor green(0, 128, 0);
const QColor cream(255, 251, 240);
const QColor red(255, 0, 0);

QStringList lines(const tk::ListBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->line(i);
    return out;
}

// A program with a boat name, every sentence enabled, the port on pty.
struct Receiving {
    explicit Receiving(const QString &port)
    {
        program.folder.write(QStringLiteral("config/confnom.nom"), "Aurora\r\n");
        // Every sentence enabled and the port at 4800 baud, as an instrument
        // set-up would have them stored.
        program.folder.write(QStringLiteral("config/confphases.por"), QByteArray(5, '\x01'));
        program.folder.write(QStringLiteral("config/confvportgps.por"), "4800");
        program.create();
        confport->portgps->setPort(port);
    }
    testenv::Program program;
};

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

} // namespace

TEST(Reception, AcceptedSentencesReachTheListsAndTheDecoder)
{
    testenv::Program program;
    program.create();
    configurerleport::phrases.fill(1);
    tk::ListBox *list = polairedubateau->ListBox1;
    tk::ListBox *raw = leterminal->ListBox1;

    // A wrong checksum, a sentence without "*" and one whose checksum is
    // right but whose value no instrument gives reach nothing.
    polairedubateau->ComDataPacket1.feed(QByteArray(rmc.toLatin1()).replace("*6A", "*6B"));
    polairedubateau->ComDataPacket1.feed("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4\r\n");
    polairedubateau->ComDataPacket1.feed(testenv::nmea("IIMWV,-99999999999,R,12.0,N,A"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(GPS::vitessegps.isEmpty());
    EXPECT_TRUE(GPS::ventappangle.isEmpty());

    // With the feed off the raw list stays as it is; its colour follows the look.
    polairedubateau->ComDataPacket1.feed(rmc.toLatin1() + mwv.toLatin1());
    EXPECT_EQ(lines(list), QStringList({mwv, rmc}));
    EXPECT_EQ(raw->count(), 0);
    EXPECT_EQ(raw->color(), red);
    EXPECT_EQ(GPS::vitessegps, QStringLiteral("022.4"));
    EXPECT_EQ(GPS::ventappangle, QStringLiteral("145.2"));

    polairedubateau->Button1Click();
    EXPECT_TRUE(terminal::defilement);
    EXPECT_TRUE(leterminal->isVisible());
    polairedubateau->enronof->setFontColor(green);
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(lines(raw), QStringList{hdg});
    EXPECT_EQ(raw->color(), cream);
    EXPECT_EQ(configurerleport::nbechantillons[3], 1);

    // The raw view shows 1 to 30 lines: the 31st sentence empties it.
    for (int i = 2; i <= 30; ++i)
        polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(raw->count(), 30);
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(raw->count(), 0);
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(raw->count(), 1);
}

TEST(Reception, SentenceListIsBounded)
{
    testenv::Program program;
    program.create();
    const QByteArray a = "$A*41\r\n";
    for (int i = 0; i < lespolaires::maxlignestrames + 5; ++i)
        polairedubateau->ComDataPacket1.feed(a);
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(polairedubateau->ListBox1->count(), lespolaires::maxlignestrames);
    EXPECT_EQ(polairedubateau->ListBox1->line(0), hdg);
}

TEST(Reception, SentenceListKeepsTheNewestFirstAndDropsTheOldest)
{
    testenv::Program program;
    program.create();
    // Sentences that differ, in one read and then one by one.
    QByteArray batch;
    for (int i = 0; i < lespolaires::maxlignestrames; ++i) {
        const QByteArray body = "A" + QByteArray::number(i);
        char sum = 0;
        for (char c : body)
            sum ^= c;
        batch += "$" + body + "*" + QByteArray::number(static_cast<uchar>(sum), 16).rightJustified(2, '0').toUpper() +
                 "\r\n";
    }
    polairedubateau->ComDataPacket1.feed(batch);
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    polairedubateau->ComDataPacket1.feed(mwv.toLatin1());
    const tk::ListBox *list = polairedubateau->ListBox1;
    ASSERT_EQ(list->count(), lespolaires::maxlignestrames);
    EXPECT_EQ(list->line(0), mwv);
    EXPECT_EQ(list->line(1), hdg);
    EXPECT_EQ(list->line(2), QStringLiteral("$A999*78\r\n"));
    EXPECT_EQ(list->line(list->count() - 1), QStringLiteral("$A2*73\r\n")) << "the two oldest are gone";
}

TEST(RawView, ABatchPaintsOnceWithTheNewestInSight)
{
    testenv::Program program;
    program.create();
    polairedubateau->Button1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(leterminal));
    tk::ListBox *raw = leterminal->ListBox1;
    ASSERT_TRUE(waitFor([raw] { return !raw->refreshPending(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(raw->rowHeight(), 20);
    const int rows = raw->visibleRows();
    ASSERT_LT(rows, 25);

    // 25 sentences in one read: more than the view shows, fewer than
    // empty it.
    QByteArray batch;
    QStringList sent;
    for (int i = 0; i < 25; ++i) {
        const QString s = i % 2 ? hdg : mwv;
        batch += s.toLatin1();
        sent << s;
    }
    const int paints = raw->paintCount();
    polairedubateau->ComDataPacket1.feed(batch);
    ASSERT_TRUE(waitFor([raw] { return !raw->refreshPending(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(raw->paintCount() - paints, 1);
    EXPECT_EQ(lines(raw), sent);
    EXPECT_EQ(raw->topIndex(), 25 - rows) << "the newest line is the last row in sight";
    EXPECT_EQ(raw->color(), red) << "not recording";
}

TEST(RawView, ScrollingAndDelete)
{
    testenv::Program program;
    program.create();
    polairedubateau->Button1Click();
    EXPECT_FALSE(leterminal->Button3->visible());
    EXPECT_EQ(leterminal->Button2->caption(), QStringLiteral("Control scrolling"));
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());

    leterminal->Button2Click();
    EXPECT_FALSE(terminal::defilement);
    EXPECT_EQ(leterminal->Button2->caption(), QStringLiteral("Scrolling"));
    EXPECT_TRUE(leterminal->Button3->visible());
    polairedubateau->ComDataPacket1.feed(hdg.toLatin1());
    EXPECT_EQ(leterminal->ListBox1->count(), 1);
    leterminal->Button2Click();
    EXPECT_TRUE(terminal::defilement);
    EXPECT_EQ(leterminal->Button2->caption(), QStringLiteral("Stop scrolling"));

    // Closing stops the feed and keeps the lines; "+" shows them again
    // with "Delete" hidden and the caption of the last click.
    EXPECT_TRUE(leterminal->closeByUser());
    EXPECT_FALSE(terminal::defilement);
    polairedubateau->Button1Click();
    EXPECT_TRUE(terminal::defilement);
    EXPECT_FALSE(leterminal->Button3->visible());
    EXPECT_EQ(leterminal->Button2->caption(), QStringLiteral("Stop scrolling"));
    EXPECT_EQ(leterminal->ListBox1->count(), 1);
    leterminal->Button3Click();
    EXPECT_EQ(leterminal->ListBox1->count(), 0);
}

TEST(SerialPort, SentencesFromAPseudoTerminalReachTheProgram)
{
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    Receiving r(pty.slave);
    polairedubateau->FormActivate();
    ASSERT_TRUE(confport->portgps->connected());
    EXPECT_EQ(confport->portgps->baudRate(), 4800);
    polairedubateau->Button1Click();

    // One sentence cut in two writes, then two in one.
    const QByteArray r1 = rmc.toLatin1();
    ASSERT_TRUE(pty.write("garbage" + r1.left(20)));
    ASSERT_TRUE(waitFor([] { return confport->portgps->connected(); }));
    ASSERT_TRUE(pty.write(r1.mid(20)));
    ASSERT_TRUE(pty.write(mwv.toLatin1() + hdg.toLatin1()));
    ASSERT_TRUE(waitFor([] { return polairedubateau->ListBox1->count() >= 3; }));

    EXPECT_EQ(lines(polairedubateau->ListBox1), QStringList({hdg, mwv, rmc}));
    EXPECT_EQ(lines(leterminal->ListBox1), QStringList({rmc, mwv, hdg}));
    EXPECT_EQ(GPS::vitessegps, QStringLiteral("022.4"));
    EXPECT_EQ(GPS::capgps, QStringLiteral("084"));
    EXPECT_EQ(GPS::ventappangle, QStringLiteral("145.2"));
    EXPECT_EQ(GPS::ventappvitesse, QStringLiteral("0.1"));
    EXPECT_EQ(configurerleport::nbechantillons, (std::array<std::uint8_t, 4>{1, 1, 0, 1}));
}

TEST(SerialPort, ALongBurstArrivesWholeAndInOrder)
{
    // Several times the bytes one read hands on, cut anywhere: the
    // sentences arrive whole, in order.
    testenv::PseudoTerminal pty;
    Receiving r(pty.slave);
    tk::fire([] { confport->portgps->open(); });
    ASSERT_TRUE(confport->portgps->connected());
    QStringList sent;
    QByteArray burst;
    while (burst.size() < 3 * static_cast<qsizetype>(comport::ComPort::readSize)) {
        // Numbered in a field no value is taken from.
        const QByteArray body = "HCHDG,101.1,,," + QByteArray::number(sent.size()) + ".5,W";
        char sum = 0;
        for (char c : body)
            sum ^= c;
        const QByteArray sentence = "$" + body + "*" +
                                    QByteArray::number(static_cast<uchar>(sum), 16).rightJustified(2, '0').toUpper() +
                                    "\r\n";
        sent.prepend(QString::fromLatin1(sentence));
        burst += sentence;
    }
    ASSERT_LT(sent.size(), lespolaires::maxlignestrames);
    // As fast as the line takes them: the terminal holds a few kilobytes.
    for (qsizetype i = 0; i < burst.size(); i += 1500) {
        ASSERT_TRUE(pty.write(burst.mid(i, 1500)));
        QTest::qWait(1);
    }
    ASSERT_TRUE(waitFor([&] { return polairedubateau->ListBox1->count() >= sent.size(); }));
    EXPECT_EQ(lines(polairedubateau->ListBox1), sent);
}

TEST(SerialPort, ALineIsReadTwiceASecondAFloodSoonAndTheFirstBytesAfterASilenceAtOnce)
{
    testenv::PseudoTerminal pty;
    comport::ComPort port;
    port.setPort(pty.slave);
    tk::fire([&] { port.open(); });
    ASSERT_TRUE(port.connected());
    QByteArray received;
    int reads = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastRead = 0;
    port.onReceived = [&](const QByteArray &bytes) {
        received += bytes;
        ++reads;
        lastRead = clock.elapsed();
    };
    QByteArray sent;
    const auto play = [&](const QByteArray &chunk, int everyMs, int forMs) {
        const qint64 end = clock.elapsed() + forMs;
        int i = 0;
        while (clock.elapsed() < end) {
            const QByteArray bytes = chunk + QByteArray::number(i++) + "\r\n";
            ASSERT_TRUE(pty.write(bytes));
            sent += bytes;
            QTest::qWait(everyMs);
        }
    };
    const auto whole = [&] { return QTest::qWaitFor([&] { return received.size() == sent.size(); }, 3000); };

    // A 4800-baud line's pace, 2.4 seconds: read about twice a second
    // instead of 60 times, every byte in order.
    play("$HCHDG,63.5,,,7.1,W*0D", 40, 2400);
    ASSERT_TRUE(whole());
    EXPECT_EQ(received, sent);
    EXPECT_LE(reads, 10);

    // After a silence the first bytes are read as they come.
    QTest::qWait(1500);
    const qint64 written = clock.elapsed();
    play("$IIMWV,226.5,R,12.2,N,A*0F", 1, 1);
    ASSERT_TRUE(whole());
    EXPECT_LT(lastRead - written, 250);

    // A line far faster than an instrument's (20 kB/s) is held only as long
    // as it takes to bring about a kibibyte: its last bytes come soon.
    QTest::qWait(1500);
    play(QByteArray(200, 'x'), 10, 1000);
    const qint64 end = clock.elapsed();
    ASSERT_TRUE(whole());
    EXPECT_EQ(received, sent);
    EXPECT_LT(lastRead - end, comport::ComPort::gatherInterval / 2);
}

TEST(SerialPort, ClosesWhenTheDeviceGoesAway)
{
    testenv::PseudoTerminal pty;
    Receiving r(pty.slave);
    tk::fire([] { confport->portgps->open(); });
    ASSERT_TRUE(confport->portgps->connected());
    ASSERT_TRUE(pty.write(hdg.toLatin1()));
    ASSERT_TRUE(waitFor([] { return polairedubateau->ListBox1->count() == 1; }));
    pty.closeMaster();
    EXPECT_TRUE(waitFor([] { return !confport->portgps->connected(); }));
}

TEST(SerialPort, FailedOpenShowsTheSystemErrorOneBoxAtATime)
{
    testenv::Program program;
    program.create();
    comport::ComPort *port = confport->portgps;
    program.folder.write(QStringLiteral("plain"), "x");
    struct Case {
        QString name;
        QString message;
    };
    const QString text = QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM (Error: %1)");
    const std::vector<Case> cases = {
        {program.folder.file(QStringLiteral("no-such-tty")), text.arg(2)},
        {QStringLiteral("ttyVENLIRO9"), text.arg(2)},                 // /dev/ttyVENLIRO9
        {program.folder.file(QStringLiteral("plain")), text.arg(25)}, // not a terminal
    };
    for (const Case &c : cases) {
        port->setPort(c.name);
        int attemptsWhileShown = 0;
        program.dialogs.expectError(c.message, [&] {
            // A watchdog tick while the box is open: no second box.
            EXPECT_FALSE(tk::fire([&] { port->open(); }));
            ++attemptsWhileShown;
        });
        EXPECT_FALSE(tk::fire([&] { port->open(); })) << c.name.toStdString();
        EXPECT_EQ(attemptsWhileShown, 1);
        EXPECT_FALSE(port->connected());
        EXPECT_EQ(program.dialogs.shown().constLast(), QStringLiteral("error: ") + c.message);
        // Once the box is closed the next open tries again.
        program.dialogs.expectError(c.message);
        EXPECT_FALSE(tk::fire([&] { port->open(); }));
        EXPECT_TRUE(program.dialogs.allConsumed());
    }
    EXPECT_EQ(program.dialogs.shown().size(), 6);
}

TEST(SerialPort, WatchdogsFailureBoxStaysAloneAndClosesItselfOnceThePortOpens)
{
    testenv::Program program;
    program.create();
    comport::ComPort *port = confport->portgps;
    const QString device = program.folder.file(QStringLiteral("ttyBOAT"));
    const QByteArray link = QFile::encodeName(device);
    testenv::PseudoTerminal pty;
    const auto plug = [&] { ASSERT_EQ(::symlink(QFile::encodeName(pty.slave).constData(), link.constData()), 0); };
    const auto unplug = [&] {
        port->close();
        ::unlink(link.constData());
    };
    const auto retry = [&] { return tk::fire([&] { port->openRetrying(); }); };
    const QString message = comport::ComPort::openFailureMessage(2);
    port->setPort(device);

    // The box opens once the failed tick has ended. Under it every tick
    // tries again without a box, another caller's open is ended silently,
    // and the tick that opens the port closes the box.
    program.dialogs.expectError(message, [&] {
        EXPECT_FALSE(retry());
        EXPECT_FALSE(tk::fire([&] { port->open(); }));
        plug();
        EXPECT_TRUE(retry());
        EXPECT_TRUE(port->connected());
        EXPECT_EQ(program.dialogs.closedByCode(), 1);
    });
    EXPECT_FALSE(retry());
    EXPECT_FALSE(program.dialogs.allConsumed());
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.dialogs.allConsumed());
    EXPECT_TRUE(port->connected());

    // OK clicked while the device is still away: the next failure shows
    // the box again, one at a time.
    unplug();
    for (int i = 0; i < 2; ++i) {
        program.dialogs.expectError(message);
        EXPECT_FALSE(retry());
        QCoreApplication::processEvents();
        EXPECT_TRUE(program.dialogs.allConsumed()) << i;
    }

    // The port opens before the box was shown: no box.
    EXPECT_FALSE(retry());
    plug();
    EXPECT_TRUE(retry());
    QCoreApplication::processEvents();
    EXPECT_EQ(program.dialogs.shown().size(), 3);

    // The box of another caller (the settings window's closing) keeps its
    // rule: the watchdog makes no attempt under it and does not close it.
    unplug();
    program.dialogs.expectError(message, [&] {
        plug();
        EXPECT_FALSE(retry());
        EXPECT_FALSE(port->connected());
    });
    EXPECT_FALSE(tk::fire([&] { port->open(); }));
    EXPECT_EQ(program.dialogs.closedByCode(), 1);
    EXPECT_TRUE(retry());
    unplug();
}

TEST(SerialPort, PortInUseAndUnnamedPorts)
{
    testenv::PseudoTerminal pty;
    Receiving r(pty.slave);
    comport::ComPort other;
    other.setPort(pty.slave);
    ASSERT_TRUE(tk::fire([&] { other.open(); }));
    r.program.dialogs.expectError(QStringLiteral("PortCOM (Error: 16)"));
    EXPECT_FALSE(tk::fire([] { confport->portgps->open(); }));
    other.close();

    // "COM", "None" and the empty name are never opened, and nothing is said.
    for (const char *name : {"COM", "None", ""}) {
        confport->portgps->setPort(QString::fromLatin1(name));
        EXPECT_TRUE(tk::fire([] { confport->portgps->open(); })) << name;
        EXPECT_FALSE(confport->portgps->connected()) << name;
    }
}

TEST(SerialPort, RenamingAnOpenPortReopensItUnderTheNewName)
{
    testenv::PseudoTerminal first;
    testenv::PseudoTerminal second;
    Receiving r(first.slave);
    tk::fire([] { confport->portgps->open(); });
    ASSERT_TRUE(confport->portgps->connected());
    confport->portgps->setPort(second.slave);
    ASSERT_TRUE(confport->portgps->connected());
    ASSERT_TRUE(first.write(rmc.toLatin1()));
    ASSERT_TRUE(second.write(hdg.toLatin1()));
    ASSERT_TRUE(waitFor([] { return polairedubateau->ListBox1->count() >= 1; }));
    QTest::qWait(50);
    EXPECT_EQ(lines(polairedubateau->ListBox1), QStringList{hdg});

    // A closed port takes the new name and stays closed.
    confport->portgps->close();
    confport->portgps->setPort(first.slave);
    EXPECT_FALSE(confport->portgps->connected());
}
