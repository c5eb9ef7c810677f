#pragma once

// A serial line on the master side of a pseudo-terminal, played from a
// thread of its own: the bytes go out a few at a time, each chunk when a
// line of the given speed would have carried its last byte (ten bits a
// byte), whatever the program under test is doing. Nothing is dropped: a
// pseudo-terminal holds what its reader has not taken yet, and when it is
// full the line waits.

#include "support/pty.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testenv {

class SerialLine {
public:
    using Clock = std::chrono::steady_clock;

    explicit SerialLine(const PseudoTerminal &pty);
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    // Queues bytes at a line speed, chunk bytes at a time, or a silence.
    void play(const QByteArray &bytes, int baud, int chunk = 8);
    void pause(std::chrono::milliseconds silence);
    // Plays unit(0), unit(1), ... one after the other, each begun at most
    // every `every` (back to back for none), until stop turns true.
    void repeatUntil(const std::atomic<bool> &stop, std::function<QByteArray(int)> unit, int baud,
                     std::chrono::milliseconds every = {}, int chunk = 8);
    // Starts the thread on what was queued; finished() once it is all out.
    void start();
    bool finished() const { return finished_; }
    // Waits for the thread to end. The line ends its play when it goes
    // away.
    void join();

    // The bytes written so far, and those written by a moment (the bytes
    // the program could have had by then).
    qint64 written() const { return written_; }
    qint64 writtenBy(Clock::time_point t) const;
    // When the line had written that many bytes (the epoch when it has not).
    Clock::time_point when(qint64 bytes) const;
    // When the last bytes were written.
    Clock::time_point lastWrite() const;
    // Every byte written, in order.
    QByteArray sent() const;
    // False when the terminal refused bytes.
    bool whole() const { return whole_; }

private:
    struct Step {
        QByteArray bytes;
        int baud = 0;
        int chunk = 0;
        std::chrono::milliseconds silence{0};
        const std::atomic<bool> *until = nullptr;
        std::function<QByteArray(int)> unit;
    };
    void run();
    // Writes bytes at a line speed from the moment `at`, which it moves on.
    bool send(const Step &step, Clock::time_point &at);

    int master_;
    std::vector<Step> steps_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    // Set when the line goes away before it has played everything.
    std::atomic<bool> abort_{false};
    std::atomic<bool> whole_{true};
    std::atomic<qint64> written_{0};
    mutable std::mutex mutex_;
    // Each write's end and the total written then.
    std::vector<std::pair<Clock::time_point, qint64>> log_;
    QByteArray sent_;
};

} // namespace testenv
