#pragma once

// How often Qt's pooled threads were woken: Qt shares out tall fills among
// them, and a paint that does so wakes every one of them.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <functional>
#include <map>

namespace threadwakes {

// The times each of the process's pooled threads went to sleep and was
// woken, by thread; empty where /proc does not tell.
inline std::map<QString, long> pooled()
{
    std::map<QString, long> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("Thread (pooled)"))
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                out[tid] = line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return out;
}

inline bool countable()
{
    return QFile::exists(QStringLiteral("/proc/self/task"));
}

// The wakes of pooled threads while work runs (a thread started meanwhile
// counts from none).
inline long during(const std::function<void()> &work)
{
    const std::map<QString, long> before = pooled();
    work();
    const std::map<QString, long> after = pooled();
    // A pooled thread idle for long enough wakes to end: one that is gone a
    // little later woke for that, not for the work.
    QTest::qWait(200);
    const std::map<QString, long> later = pooled();
    long woken = 0;
    for (const auto &[tid, wakes] : after) {
        const auto was = before.find(tid);
        if (later.count(tid))
            woken += wakes - (was == before.end() ? 0 : was->second);
    }
    return woken;
}

} // namespace threadwakes
