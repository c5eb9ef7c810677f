/*
 * Plays queued steps on the terminal's master side from one thread, paced by planned times.
 * play(), pause() and repeatUntil() only add to steps_, which the thread reads without a lock, so
 * everything must be queued before start(). After each chunk the thread records its bytes, the
 * running total and the time under mutex_, and the query functions read that log from the test's
 * thread.
 */
#include "support/serialline.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace testenv {

SerialLine::SerialLine(const PseudoTerminal &pty) : master_(pty.master)
{
    // Without blocking, a write to a full terminal returns EAGAIN, so send() can wait in short
    // sleeps and still notice abort_.
    if (master_ >= 0)
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

SerialLine::~SerialLine()
{
    // Set before joining, or the destructor would wait for the whole play; a sleeping thread sees
    // it when its sleep ends.
    abort_ = true;
    join();
}

void SerialLine::play(const QByteArray &bytes, int baud, int chunk)
{
    // A chunk of 0 would keep send() from advancing.
    steps_.push_back({bytes, baud, std::max(chunk, 1), {}, nullptr, {}});
}

void SerialLine::pause(std::chrono::milliseconds silence)
{
    steps_.push_back({{}, 0, 0, silence, nullptr, {}});
}

void SerialLine::repeatUntil(const std::atomic<bool> &stop, std::function<QByteArray(int)> unit, int baud,
                             std::chrono::milliseconds every, int chunk)
{
    steps_.push_back({{}, baud, std::max(chunk, 1), every, &stop, std::move(unit)});
}

QByteArray SerialLine::sent() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
}

void SerialLine::start()
{
    thread_ = std::thread([this] { run(); });
}

void SerialLine::join()
{
    if (thread_.joinable())
        thread_.join();
}

qint64 SerialLine::writtenBy(Clock::time_point t) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // The last entry at or before t counts: with 8 bytes logged at 10 ms and 16 at 20 ms, 15 ms
    // gives 8.
    const auto after = std::upper_bound(log_.begin(), log_.end(), t,
                                        [](Clock::time_point v, const auto &entry) { return v < entry.first; });
    return after == log_.begin() ? 0 : std::prev(after)->second;
}

SerialLine::Clock::time_point SerialLine::when(qint64 bytes) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Finds the first total that reaches bytes: with 8 and 16 logged, 10 gives the time of 16.
    const auto at =
        std::lower_bound(log_.begin(), log_.end(), bytes, [](const auto &entry, qint64 v) { return entry.second < v; });
    return at == log_.end() ? Clock::time_point{} : at->first;
}

SerialLine::Clock::time_point SerialLine::lastWrite() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return log_.empty() ? Clock::time_point{} : log_.back().first;
}

void SerialLine::run()
{
    Clock::time_point at = Clock::now();
    for (Step &step : steps_) {
        if (abort_)
            break;
        if (step.until) {
            Clock::time_point begin = at;
            for (int i = 0; !*step.until && !abort_; ++i, begin += step.silence) {
                // Units keep to the period unless the one before ran over: with a period of 100 ms
                // and units of 150 ms, they start at 0, 150 and 300.
                at = std::max(at, begin);
                std::this_thread::sleep_until(at);
                step.bytes = step.unit(i);
                if (!send(step, at)) {
                    finished_ = true;
                    return;
                }
            }
        } else if (step.bytes.isEmpty()) {
            at += step.silence;
            std::this_thread::sleep_until(at);
        } else if (!send(step, at)) {
            break;
        }
    }
    // Set after an early end as well, so it means that the thread is done, not that everything
    // went out.
    finished_ = true;
}

bool SerialLine::send(const Step &step, Clock::time_point &at)
{
    // Chunk times count from here, so late wake-ups do not add up: at 4800 baud, 8 bytes end at
    // 16.7 ms and 16 at 33.3 ms.
    const Clock::time_point begin = at;
    for (qsizetype from = 0; from < step.bytes.size(); from += step.chunk) {
        const qsizetype n = std::min<qsizetype>(step.chunk, step.bytes.size() - from);
        // The moment the line has carried the chunk's last byte.
        at = begin + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(static_cast<double>(from + n) * 10.0 / step.baud));
        std::this_thread::sleep_until(at);
        if (abort_)
            return false;
        const char *p = step.bytes.constData() + from;
        qsizetype left = n;
        while (left > 0) {
            const ssize_t w = ::write(master_, p, static_cast<size_t>(left));
            if (w < 0 && errno == EINTR)
                continue;
            // A terminal whose reader lags holds the line back, as a
            // handshake would; a line that goes away gives up.
            if (w < 0 && errno == EAGAIN && !abort_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            if (w <= 0) {
                whole_ = false;
                return false;
            }
            p += w;
            left -= w;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        sent_.append(step.bytes.constData() + from, n);
        written_ += n;
        log_.emplace_back(Clock::now(), written_.load());
    }
    return true;
}

} // namespace testenv
