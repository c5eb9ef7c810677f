#pragma once

// Helpers of the end-to-end tests: a boat's settings files as the settings
// window writes them, a recorded NMEA stream played on the master side of a
// pseudo-terminal at the instruments' own pace, and polar files and
// exports given by their cells.

#include "support/pty.h"
#include "support/testenv.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace testenv {

// The settings of config/, one file each; the values are the stored ones.
struct Settings {
    QString boat = QStringLiteral("Aurora"); // confnom.nom
    QString port;                            // confportgps.por
    QString portSpeed = QStringLiteral("4800");
    std::array<std::uint8_t, 5> sentences{}; // RMC, MWV, VHW, VWR, HDG
    std::uint8_t wind = 0;                   // 0 true wind, 1 apparent wind
    std::int32_t boatSpeed = 1;              // 0 log, 1 GPS
    std::uint8_t average = 10;               // samples per average
    std::uint8_t percent = 100;
    std::uint8_t maxSpeedDiff = 5, maxWindSpeedDiff = 4, maxWindAngleDiff = 4;
    std::uint8_t higherOnly = 0; // knew
    std::uint8_t exportType = 0; // 0 OpenCPN, 1 MaxSea, 2 qtVlm
    QString speedRange = QStringLiteral("2"), angleRange = QStringLiteral("4");
    QString copyFolder; // confrecup: where exports are copied, empty for none
};

// Writes every settings file and the boat name into folder/config/.
void writeSettings(const QString &folder, const Settings &settings);

// The recording tests/e2e/<name>: four seconds of a boat's instruments on
// port tack (speed over ground 6.4 knots, through the water 6.1; apparent
// wind 12 knots at 40 degrees, sent as 320; true wind 8.2 knots at 70.1,
// sent as 289.9), each second followed by what a recorder must never take
// (a wind on a sentence kind that is not chosen, winds marked invalid, a
// corrupted speed, a speed without a fix, a cut sentence).
QByteArray recording(const char *name = "port_tack.nmea");

// One NMEA 0183 sentence: "$", the body, "*", its checksum, CR LF.
QByteArray nmea(const QByteArray &body);

// One second's worth of a boat's instruments at ten cycles a second: speed
// over ground and through the water `speed` knots, apparent wind `aws`
// knots at `awa` degrees off the bow, a heading; `extra` (whole sentences)
// is put right after each cycle's sentence of its own kind.
struct Cycle {
    QByteArray speed = "6.1", aws = "12.0", awa = "40";
    QByteArray extra;
};
QByteArray tenCycles(const Cycle &cycle);

// Plays a recording, over and over, on the master side of pty: bytesPerTick
// bytes every tickMs milliseconds (48 every 100 ms is the 4800 baud of an
// NMEA 0183 line), so that sentences arrive one by one and are cut across
// reads as a serial line cuts them. Bytes the line does not take are
// dropped, as on a serial line nobody reads.
class InstrumentFeed {
public:
    InstrumentFeed(const PseudoTerminal &pty, QByteArray recording, int bytesPerTick = 48, int tickMs = 100);
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

private:
    void tick();

    int master_;
    QByteArray recording_;
    int bytesPerTick_;
    qsizetype at_ = 0;
    QTimer timer_;
};

// The qtVlm export of these cells.
QByteArray qtVlmExport(const Cells &cells);

// True once a program has opened the slave side as a serial port: the
// line is then in raw mode, where a terminal starts in line mode.
bool portConfigured(const PseudoTerminal &pty);

} // namespace testenv
