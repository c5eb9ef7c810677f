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

    // Reads at once what the port holds, even while bytes gather: what
    // looks at the received sentences (the recorder's and the watchdog's
    // ticks) calls it first, so it never sees older data than what came.
    void readWaiting();

    // A line is read in batches rather than once a sentence: after a read
    // the port lets the bytes gather for as long as the line's pace takes
    // to bring about gatherBytes, at most gatherInterval, and never longer
    // than the line's full speed takes to fill half of the terminal's
    // buffer (the 4 KiB the system keeps for a port), so nothing is lost.
    // After a silence of silenceAfter the bytes are read as they come until
    // the first whole sentence is in, so it is shown at once.
    static constexpr int gatherInterval = 500;
    static constexpr std::size_t gatherBytes = 1024;
    static constexpr std::size_t terminalBuffer = 4096;
    static constexpr int silenceAfter = 2 * gatherInterval;

private:
    void readAvailable();
    // Before the bytes of a read are handed on: notes a silence's end and
    // the first sentence after it.
    void takeIn(const char *data, std::size_t size);
    // After a read that took bytes: holds the next reads.
    void paceReads();
    // The port's notifier of bytes to read, held off while bytes gather.
    void holdReads(int ms);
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
    // When the last bytes came; the bytes taken since intakeStart_ (a
    // silence's end or the last hold), which tell the line's pace, and the
    // hold that pace takes to gather gatherBytes; and whether the first
    // sentence after the silence is in.
    QElapsedTimer lastBytes_;
    QElapsedTimer intakeStart_;
    std::size_t intake_ = 0;
    qint64 pacedHold_ = gatherInterval;
    // The fastest pace the line has shown in the last two silences' time,
    // bytes a second, and since when: a device that ignores its speed
    // setting (a USB one, a pseudo-terminal) may go on at it after a pause.
    qint64 fastestPace_ = 0;
    QElapsedTimer fastestAt_;
    enum class FirstSentence { Awaited, Begun, In } firstSentence_ = FirstSentence::In;
};

} // namespace comport
