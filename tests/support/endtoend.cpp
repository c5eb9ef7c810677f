/*
 * Supplies the end-to-end tests with input: settings files in their stored byte form, NMEA
 * sentences, and a timed replay into a pseudo-terminal. tenCycles() builds a stream out of nmea()
 * sentences, and InstrumentFeed can play that or a recording, one chunk per timer tick, which
 * needs a running Qt event loop. A settings file or recording that cannot be opened ends the test
 * program through qFatal.
 */
#include "support/endtoend.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace testenv {

namespace {

// The config folder must exist already, which is why writeSettings() creates it first. A short
// write counts as a failure too.
void put(const QString &folder, const char *name, const QByteArray &bytes)
{
    QFile f(folder + QStringLiteral("/config/") + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the settings file %s", qPrintable(f.fileName()));
}

QByteArray byte(std::uint8_t b)
{
    return QByteArray(1, static_cast<char>(b));
}

QByteArray line(const QString &text)
{
    return text.toLatin1() + "\r\n";
}

} // namespace

void writeSettings(const QString &folder, const Settings &s)
{
    QDir().mkpath(folder + QStringLiteral("/config"));
    put(folder, "confnom.nom", line(s.boat));
    put(folder, "confportgps.por", line(s.port));
    // Stored as bare text without the CR LF that line() adds to the names.
    put(folder, "confvportgps.por", s.portSpeed.toLatin1());
    put(folder, "confphases.por",
        QByteArray(reinterpret_cast<const char *>(s.sentences.data()), static_cast<qsizetype>(s.sentences.size())));
    put(folder, "confdonnevent", byte(s.wind));
    const auto v = static_cast<std::uint32_t>(s.boatSpeed);
    // Four bytes, lowest first: 1 is stored as 01 00 00 00. The unsigned copy keeps the shifts
    // free of sign bits.
    put(folder, "confdonnevitesse", byte(v & 0xFF) + byte((v >> 8) & 0xFF) + byte((v >> 16) & 0xFF) + byte(v >> 24));
    put(folder, "confmoyenne", byte(s.average));
    put(folder, "confkpourcent", byte(s.percent));
    put(folder, "confecart", byte(s.maxSpeedDiff));
    put(folder, "confecartvvent", byte(s.maxWindSpeedDiff));
    put(folder, "confecartdirvent", byte(s.maxWindAngleDiff));
    put(folder, "confknew", byte(s.higherOnly));
    put(folder, "conftype", byte(s.exportType));
    put(folder, "confrangesw", line(s.speedRange));
    put(folder, "confrangeaw", line(s.angleRange));
    put(folder, "confrecup", line(s.copyFolder));
}

QByteArray recording(const char *name)
{
    QFile f(QStringLiteral(VENLIRO_SOURCE_DIR "/tests/e2e/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the recording %s", qPrintable(f.fileName()));
    return f.readAll();
}

QByteArray nmea(const QByteArray &body)
{
    // The checksum is the XOR of the body's bytes, without "$" and "*". For "AB", 0x41 ^ 0x42 is
    // 3, padded to two digits: "$AB*03".
    std::uint8_t sum = 0;
    for (const char c : body)
        sum ^= static_cast<std::uint8_t>(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

QByteArray tenCycles(const Cycle &c)
{
    // Skips "$" and the two talker letters: "$IIMWV,..." gives "MWV". Only the first sentence of
    // extra decides where all of it goes.
    const QByteArray kind = c.extra.mid(3, 3);
    const auto then = [&](const char *k, QByteArray sentence) { return kind == k ? sentence + c.extra : sentence; };
    QByteArray one;
    one += then("RMC", nmea("GPRMC,120000.00,A,4330.000,N,00700.000,E," + c.speed + ",084.4,030127,,,A"));
    one += then("MWV", nmea("IIMWV," + c.awa + ",R," + c.aws + ",N,A"));
    one += then("VHW", nmea("IIVHW,,T,,M," + c.speed + ",N,,K"));
    one += then("HDG", nmea("HCHDG,101.1,,,7.1,W"));
    // A kind that is not among the four follows the wind.
    if (!QByteArrayList{"RMC", "MWV", "VHW", "HDG"}.contains(kind))
        one += c.extra;
    return one.repeated(10);
}

// Keeps the descriptor without owning it, so the pseudo-terminal must stay open while the feed
// plays.
InstrumentFeed::InstrumentFeed(const PseudoTerminal &pty, QByteArray recording, int bytesPerTick, int tickMs)
    : master_(pty.master), recording_(std::move(recording)), bytesPerTick_(bytesPerTick)
{
    // A line that nobody reads must never stop the test.
    if (master_ >= 0)
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    timer_.setInterval(tickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void InstrumentFeed::tick()
{
    // An empty recording would never fill the chunk below and would make the modulo divide by
    // zero.
    if (master_ < 0 || recording_.isEmpty())
        return;
    QByteArray chunk;
    while (chunk.size() < bytesPerTick_) {
        // Wraps within a chunk: with 100 bytes and 48 a tick, the third tick sends bytes 96 to 99,
        // then 0 to 43, and at_ becomes 44.
        const qsizetype n = std::min<qsizetype>(bytesPerTick_ - chunk.size(), recording_.size() - at_);
        chunk += recording_.mid(at_, n);
        at_ = (at_ + n) % recording_.size();
    }
    // at_ has already moved on, so bytes the line refuses are not sent again.
    [[maybe_unused]] const ssize_t written = ::write(master_, chunk.constData(), static_cast<size_t>(chunk.size()));
}

namespace {

QByteArray cell(const Cells &cells, int col, int row)
{
    const auto it = cells.find({col, row});
    // A missing cell becomes an empty field, which keeps the later columns in place.
    return it == cells.end() ? QByteArray() : it->second;
}

} // namespace

QByteArray qtVlmExport(const Cells &cells)
{
    QList<QByteArrayList> lines;
    QByteArrayList heading{"TWA\\TWS"};
    for (int tws = 0; tws <= 40; tws += 4)
        heading << QByteArray::number(tws);
    // Thirteen fields: the corner label, the eleven speeds from 0 to 40, and 60. The row of zeros
    // below has the same count.
    lines << (heading << "60") << QByteArrayList(13, "0");
    for (int r = 1; r <= 20; ++r) {
        // Row r stands for 24 + 8 * (r - 1) degrees and column c for 4 * c knots, so cell {2, 5}
        // is 8 knots at 56 degrees; row 20 ends at 176.
        QByteArrayList fields{QByteArray::number(24 + 8 * (r - 1)), "0"};
        for (int c = 1; c <= 10; ++c)
            fields << cell(cells, c, r);
        lines << (fields << "0");
    }
    QByteArray out;
    for (const QByteArrayList &fields : lines)
        out += fields.join('\t') + "\r\n";
    return out;
}

bool portConfigured(const PseudoTerminal &pty)
{
    termios t{};
    // The settings are read through the master, so the slave need not be opened here, which could
    // disturb the program using it.
    return pty.master >= 0 && ::tcgetattr(pty.master, &t) == 0 && (t.c_lflag & ICANON) == 0;
}

} // namespace testenv
