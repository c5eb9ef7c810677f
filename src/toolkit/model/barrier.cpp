/*
 * Runs handlers behind a catch-all barrier; depth, shared by the functions here, tells fire()
 * whether to set up a new barrier or call straight through, and NestedLoopScope zeroes it for a
 * while.
 */
#include "toolkit/model/barrier.h"

#include "toolkit/model/errors.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <utility>

namespace tk {

namespace {

int depth = 0;
int creating = 0;

void toStandardError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

ErrorReport report = toStandardError;

bool runGuarded(const Handler &h)
{
    // Unwinding destroys this before a catch body runs, so report() is called with depth back at 0
    // and events fired meanwhile get their own barriers.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    };
    try {
        Depth d;
        h();
        return true;
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        report(QString::fromStdString(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace

void setErrorReport(ErrorReport r)
{
    report = r ? std::move(r) : ErrorReport(toStandardError);
}

bool fire(const Handler &h)
{
    if (!h)
        return true;
    if (depth > 0) {
        // An error leaves here as an exception, not as false.
        h();
        return true;
    }
    return runGuarded(h);
}

bool fireIsolated(const Handler &h)
{
    if (!h)
        return true;
    NestedLoopScope scope;
    return runGuarded(h);
}

bool insideHandler()
{
    return depth > 0;
}

CreationScope::CreationScope()
{
    ++creating;
}

CreationScope::~CreationScope()
{
    --creating;
}

bool creatingWindows()
{
    return creating > 0;
}

NestedLoopScope::NestedLoopScope() : saved_(depth)
{
    // Inside a handler depth goes from 1 to 0, then back to 1.
    depth = 0;
}

NestedLoopScope::~NestedLoopScope()
{
    depth = saved_;
}

} // namespace tk
