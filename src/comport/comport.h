#pragma once

// The serial port the instruments talk on, and the framer that cuts the
// received bytes into packets.

#include "toolkit/dispatch.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSerialPort;

namespace comport {

// A serial port opened by name (a device such as "ttyUSB0" or a full path
// such as "/dev/pts/3"): 8 data bits, no parity, one stop bit, no flow
// control. The program never writes to it.
class ComPort : public QObject {
    Q_OBJECT

public:
    explicit ComPort(QObject *parent = nullptr);
    ~ComPort() override;

    QString port() const { return name_; }
    // Renaming an open port closes it and opens it under the new name.
    void setPort(const QString &name);
    int baudRate() const { return baud_; }
    void setBaudRate(int baud);

    bool connected() const;
    // Opens the port; throws tk::Error with the port's message when it fails.
    void open();
    void close();

    // Received bytes, on the GUI thread.
    std::function<void(const QByteArray &)> onReceived;

private:
    void readAvailable();
    std::unique_ptr<QSerialPort> serial_;
    QString name_;
    int baud_ = 9600;
};

// Cuts a byte stream into packets from the start text through the stop
// text, both included; text before the start is dropped, and the buffer is
// dropped when it reaches the size limit without a whole packet.
class ComDataPacket {
public:
    QString startString = QStringLiteral("$");
    QString stopString = QStringLiteral("\n");
    int maxBufferSize = 1024;

    // Feeds bytes; runs onPacket for each whole packet.
    void feed(const QByteArray &bytes);
    void reset() { buffer_.clear(); }

    std::function<void(const QString &)> onPacket;

private:
    QString buffer_;
};

} // namespace comport
