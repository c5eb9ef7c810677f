#pragma once

// The framer that cuts the bytes received on the serial port into packets.

#include "toolkit/model/barrier.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

namespace comport {

// Cuts a byte stream into packets from the start text through the stop
// text, both included. Text before the start is dropped; a start inside a
// packet is part of it; the buffer is dropped when it reaches the size
// limit without a whole packet. Bytes are read as Latin-1 characters.
class ComDataPacket {
public:
    QString startString = QStringLiteral("$");
    QString stopString = QStringLiteral("\n");
    int maxBufferSize = 1024;

    // Feeds bytes; runs onPacket once for each whole packet, each run an
    // event of its own.
    void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }
    void feed(const char *data, qsizetype size);
    // Drops a packet begun and not yet ended.
    void reset();

    std::function<void(const QString &)> onPacket;

private:
    void cacheStrings();
    qsizetype seekStart(const char *data, qsizetype pos, qsizetype size);
    qsizetype gather(const char *data, qsizetype pos, qsizetype size);
    void deliver();

    bool inPacket_ = false;
    // The packet begun; before a start, the tail that may begin a start
    // text of several characters.
    std::string buffer_;
    QString cachedStart_ = QStringLiteral("$"), cachedStop_ = QStringLiteral("\n");
    std::string start_ = "$", stop_ = "\n";
};

} // namespace comport
