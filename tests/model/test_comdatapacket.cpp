// The packet framer, on its own: packets whatever the reads, its size
// limit, and its error barrier around each packet.

#include "comport/model/comdatapacket.h"
#include "instruments/model/GPS.h"
#include "toolkit/model/barrier.h"
#include "toolkit/model/errors.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString rmc = QStringLiteral("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n");
const QString mwv = QStringLiteral("$IIMWV,214.8,R,0.1,K,A*36\r\n");
const QString hdg = QStringLiteral("$HCHDG,101.1,,,7.1,W*3C\r\n");

// The packets a framer delivers for a stream fed in chunks of one size.
QStringList frame(const QByteArray &stream, qsizetype chunk)
{
    QStringList packets;
    comport::ComDataPacket framer;
    framer.onPacket = [&](const QString &p) { packets << p; };
    for (qsizetype i = 0; i < stream.size(); i += chunk)
        framer.feed(stream.mid(i, chunk));
    return packets;
}

void expectFramed(const QByteArray &stream, const QStringList &packets, const char *name)
{
    for (qsizetype chunk : {1, 2, 3, 7, 64, 4096})
        EXPECT_EQ(frame(stream, chunk), packets) << name << ", chunks of " << chunk;
}

} // namespace

TEST(Framer, PacketsWhateverTheChunks)
{
    const QByteArray r = rmc.toLatin1();
    const QByteArray m = mwv.toLatin1();
    expectFramed("noise" + r + "junk\r\n" + m + "$HC", {rmc, mwv}, "noise before \"$\"");
    // A "$" inside a packet starts no new one.
    expectFramed("$AB" + r, {QStringLiteral("$AB") + rmc}, "\"$\" inside");
    // A lost line feed merges two sentences: the first one's checksum decides.
    const QByteArray merged = r.chopped(1) + m;
    expectFramed(merged, {QString::fromLatin1(merged)}, "lost line feed");
    EXPECT_TRUE(GPS::trameok(QString::fromLatin1(merged)));
    const QByteArray badFirst = QByteArray(r).replace("*6A", "*6B").chopped(1) + m;
    EXPECT_FALSE(GPS::trameok(QString::fromLatin1(badFirst)));
}

TEST(Framer, BufferDroppedAt1024Characters)
{
    const QByteArray r = rmc.toLatin1();
    expectFramed("$" + QByteArray(1100, 'x') + r, {rmc}, "1,100 characters before a sentence");
    const QByteArray longest = "$" + QByteArray(1022, 'x') + "\n";
    expectFramed(longest, {QString::fromLatin1(longest)}, "1,024 characters with the line feed");
    expectFramed("$" + QByteArray(1023, 'x') + "\n" + r, {rmc}, "1,025 characters");
}

TEST(Framer, DropsWhatWasBegunOnReset)
{
    QStringList packets;
    comport::ComDataPacket framer;
    framer.onPacket = [&](const QString &p) { packets << p; };
    framer.feed("$GPRMC,1");
    framer.reset();
    framer.feed(",2\n" + hdg.toLatin1());
    EXPECT_EQ(packets, QStringList{hdg});
}

TEST(Framer, AnErrorInOnePacketEndsThatPacketOnly)
{
    QStringList reported;
    tk::setErrorReport([&](const QString &text) { reported << text; });
    QStringList handled;
    comport::ComDataPacket framer;
    framer.onPacket = [&](const QString &p) {
        if (p == rmc)
            throw tk::Error(QStringLiteral("bad packet"));
        handled << p;
    };
    // Even from inside a handler (a read of the port), each packet has a
    // barrier of its own.
    tk::fire([&] { framer.feed((rmc + mwv).toLatin1()); });
    framer.feed(hdg.toLatin1());
    tk::setErrorReport({});
    EXPECT_EQ(handled, (QStringList{mwv, hdg}));
    EXPECT_EQ(reported, QStringList{QStringLiteral("bad packet")});
}
