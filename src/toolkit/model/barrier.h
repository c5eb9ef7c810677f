#pragma once

// The error barrier around every event handler.
//
// An event that comes from the event loop (a click, a timer, a received
// packet, an activation) runs its handler through fire(). An error escaping
// the handler shows the error box and ends that handler; the program goes
// on. tk::SilentAbort ends it without a box. A handler that code runs from
// inside another handler is part of that handler: its error travels up to
// the outer barrier, as if the code had been written inline.
//
// The barrier itself needs no window: it tells an error to the report
// set below. The toolkit sets it to show the error box when the
// application starts (tk::installErrorBox); until then an error goes to
// the standard error stream.

#include <functional>

class QString;

namespace tk {

using Handler = std::function<void()>;

using ErrorReport = std::function<void(const QString &text)>;
// Sets where the barrier tells an error; an empty report puts the standard
// error stream back.
void setErrorReport(ErrorReport report);

// Runs h (if set) behind the barrier, or directly when already inside one.
// Returns false when the handler ended on an error (shown) or a silent abort.
bool fire(const Handler &h);

// True while a handler runs.
bool insideHandler();

// Runs h behind a barrier of its own even when inside a handler; used where
// one step must end alone without ending its caller (a modal window's close
// handler, a creation handler). Returns false on error.
bool fireIsolated(const Handler &h);

// While the program creates its windows no timer handler runs: a tick that
// comes then (while a box shown by a creation handler is open) is dropped,
// so that no handler meets a window that does not exist yet.
class CreationScope {
public:
    CreationScope();
    ~CreationScope();
    CreationScope(const CreationScope &) = delete;
    CreationScope &operator=(const CreationScope &) = delete;
};

bool creatingWindows();

// Around every nested event loop (modal windows, message boxes): events
// dispatched inside the loop get barriers of their own, and errors never
// travel through the loop.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope &) = delete;
    NestedLoopScope &operator=(const NestedLoopScope &) = delete;

private:
    int saved_;
};

} // namespace tk
