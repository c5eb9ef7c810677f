#pragma once

// The serial port the instruments talk on; its framer, which cuts the
// received bytes into packets, is plain computation (model/comdatapacket.h).

#include "comport/model/comdatapacket.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSerialPort;
class QSocketNotifier;

namespace tk {
class BoxCloser;
}

namespace comport {

// A serial port opened by name (a device such as "ttyUSB0" or a full path
// such as "/dev/pts/3"): 8 data bits, no parity, one stop bit, no flow
// control, DTR and RTS held off. The program never writes to it. A new
// port is named "None" and runs at 4800 baud.
class ComPort : public QObject {
    Q_OBJECT

public:
    explicit ComPort(QObject *parent = nullptr);
    ~ComPort() override;

    // "COM", "None" and the empty text name no port: such a port is never
    // opened.
    static bool isNamed(const QString &name);
    // The device file of a port name: a name with a "/" in it as it
    // stands, any other in /dev.
    static QString deviceFile(const QString &name);
    // The message of a failed open, with the operating system's error number.
    static QString openFailureMessage(int error);

    QString port() const { return name_; }
    // Renaming an open port closes it and opens it under the new name.
    void setPort(const QString &name);
    int baudRate() const { return baud_; }
    void setBaudRate(int baud);

    bool connected() const;
    // The opening rule of every caller: a port that is closed and named is
    // opened. A failure shows its message in the error box and ends the
    // calling handler (tk::SilentAbort once the box is closed); while that
    // box is open no other open is tried, and a caller asking meanwhile is
    // ended silently.
    void open();
    // The data watchdog's open, tried again on each of its ticks: as
    // open(), except that the failure's box opens once the calling handler
    // has ended, so that the watchdog goes on ticking under it. While that
    // box is open each call tries the port again without a box of its own
    // (the caller is ended silently), and the box closes itself once the
    // port opens. While the box of another caller's open is open, the
    // caller is ended silently.
    void openRetrying();
    void close();

    // Received bytes, on the GUI thread. The bytes are the port's own and
    // last only for the call.
    std::function<void(const QByteArray &)> onReceived;
    // The most bytes one call of onReceived carries.
    static constexpr std::size_t readSize = 4096;
    // An instrument line is read twice a second instead of once a
    // sentence: once the line's pace is known and a hold would gather
    // fewer than holdBelow bytes (far less than the terminal keeps), the
    // port lets the bytes that follow a read gather for gatherInterval.
    // The first bytes after a silence, and a line faster than that, are
    // read as they come.
    static constexpr int gatherInterval = 500;
    static constexpr std::size_t holdBelow = 1024;

private:
    void readAvailable();
    // After a read that took bytes: holds the next reads when the pace allows.
    void paceReads(std::size_t taken);
    // The port's notifier of bytes to read, held off while bytes gather.
    void holdReads();
    void resumeReads();
    // The operating system's error number for the failed open of the
    // current port.
    int openError() const;
    // Opens the port; on a failure, its message in failure and false.
    bool openDevice(QString &failure);
    void showRetryFailure(const QString &message);

    std::unique_ptr<QSerialPort> serial_;
    QString name_ = QStringLiteral("None");
    int baud_ = 4800;
    // Counts the opens, so that a close queued for one connection never
    // closes a later one.
    std::uint64_t openings_ = 0;
    bool closeQueued_ = false;
    bool failureShown_ = false;
    // The box of openRetrying's failure, from its failure until it closes.
    std::unique_ptr<tk::BoxCloser> retryBox_;
    bool handlingRead_ = false;
    std::array<char, readSize> readBuffer_{};
    QPointer<QSocketNotifier> readNotifier_;
    QTimer gather_;
    // The bytes read since intakeStart_, which tell the line's pace.
    QElapsedTimer intakeStart_;
    std::size_t intake_ = 0;
};

} // namespace comport
