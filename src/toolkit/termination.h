#pragma once

// The system's requests to end the program: SIGTERM (a shutdown, a logout,
// kill), SIGINT (Ctrl+C in the terminal that started it) and SIGHUP (that
// terminal closed). While a CloseOnTermination lives, each request closes
// the main window as its close box does, so that its close handlers save
// what they save (the polar being edited, the colours) before the program
// ends; without a main window the event loop simply ends.

#include <memory>

class QSocketNotifier;

namespace tk {

class CloseOnTermination {
public:
    CloseOnTermination();
    // The default actions of the three signals come back.
    ~CloseOnTermination();
    CloseOnTermination(const CloseOnTermination &) = delete;
    CloseOnTermination &operator=(const CloseOnTermination &) = delete;

private:
    void requested();

    std::unique_ptr<QSocketNotifier> notifier_;
    bool closing_ = false;
};

} // namespace tk
