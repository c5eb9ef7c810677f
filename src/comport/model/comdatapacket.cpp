/*
 * Works through a block of bytes in two alternating states: seekStart looks for the start text,
 * then gather fills buffer_ up to the stop text and deliver hands the packet out. Both searches
 * return the position reached, and inPacket_ and buffer_ carry an unfinished packet from one block
 * to the next.
 */
#include "comport/model/comdatapacket.h"

#include <algorithm>
#include <cstring>

namespace comport {

void ComDataPacket::reset()
{
    buffer_.clear();
    inPacket_ = false;
}

void ComDataPacket::cacheStrings()
{
    // Converted only on a change and looked at once per feed: a text set by a packet's handler is
    // used from the next feed on.
    if (startString != cachedStart_) {
        cachedStart_ = startString;
        start_ = startString.toLatin1().toStdString();
    }
    if (stopString != cachedStop_) {
        cachedStop_ = stopString;
        stop_ = stopString.toLatin1().toStdString();
    }
}

void ComDataPacket::feed(const char *data, qsizetype size)
{
    cacheStrings();
    qsizetype pos = 0;
    while (pos < size)
        pos = inPacket_ ? gather(data, pos, size) : seekStart(data, pos, size);
}

qsizetype ComDataPacket::seekStart(const char *data, qsizetype pos, qsizetype size)
{
    // With no start text a packet begins at once. No byte is taken here, but gather then takes at
    // least one, so feed's loop still ends.
    if (start_.empty()) {
        inPacket_ = true;
        buffer_.clear();
        return pos;
    }
    if (start_.size() == 1) {
        const void *hit = std::memchr(data + pos, start_[0], static_cast<std::size_t>(size - pos));
        if (!hit)
            return size;
        inPacket_ = true;
        buffer_.assign(start_);
        return static_cast<const char *>(hit) - data + 1;
    }
    // A longer start text may straddle two reads: keep the last characters.
    while (pos < size) {
        buffer_.push_back(data[pos++]);
        if (buffer_.size() > start_.size())
            buffer_.erase(0, 1);
        if (buffer_ == start_) {
            inPacket_ = true;
            return pos;
        }
    }
    return size;
}

qsizetype ComDataPacket::gather(const char *data, qsizetype pos, qsizetype size)
{
    const std::size_t limit = static_cast<std::size_t>(std::max(maxBufferSize, 1));
    if (stop_.size() == 1) {
        // Look for the stop character among the characters the buffer can
        // still take; the last of them either ends the packet or fills it.
        const std::size_t room = buffer_.size() < limit ? limit - buffer_.size() : 1;
        // With a limit of 1024 and "$" in the buffer, room is 1023, so a packet of exactly 1024
        // characters still gets out.
        const std::size_t scan = std::min(room, static_cast<std::size_t>(size - pos));
        const char *from = data + pos;
        const void *hit = std::memchr(from, stop_[0], scan);
        if (hit) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char *>(hit) - from) + 1;
            buffer_.append(from, n);
            deliver();
            return pos + static_cast<qsizetype>(n);
        }
        buffer_.append(from, scan);
        if (buffer_.size() >= limit)
            reset();
        return pos + static_cast<qsizetype>(scan);
    }
    const std::size_t shortest = start_.size() + stop_.size();
    while (pos < size) {
        buffer_.push_back(data[pos++]);
        // The length test keeps the stop text from being found inside the start text: with "$$"
        // for both, four characters are needed. With an empty stop text nothing is delivered, and
        // the limit drops the buffer.
        if (!stop_.empty() && buffer_.size() >= shortest &&
            buffer_.compare(buffer_.size() - stop_.size(), stop_.size(), stop_) == 0) {
            deliver();
            return pos;
        }
        if (buffer_.size() >= limit) {
            reset();
            return pos;
        }
    }
    return pos;
}

void ComDataPacket::deliver()
{
    // The framer is ready for the next packet before this one is handled.
    const QString packet = QString::fromLatin1(buffer_.data(), static_cast<qsizetype>(buffer_.size()));
    reset();
    if (onPacket)
        tk::fireIsolated([&] { onPacket(packet); });
}

} // namespace comport
