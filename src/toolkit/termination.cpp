#include "toolkit/termination.h"

#include "toolkit/form.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace tk {

namespace {

constexpr int requests[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do almost nothing: it writes one byte that the
// event loop reads (the self-pipe way).
int wakeFds[2] = {-1, -1};

extern "C" void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
    errno = saved;
}

} // namespace

CloseOnTermination::CloseOnTermination()
{
    if (wakeFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(wakeFds[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { requested(); });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : requests)
        ::sigaction(s, &action, nullptr);
}

CloseOnTermination::~CloseOnTermination()
{
    for (int s : requests)
        ::signal(s, SIG_DFL);
    notifier_.reset();
}

void CloseOnTermination::requested()
{
    char bytes[64];
    while (::read(wakeFds[1], bytes, sizeof bytes) > 0) {
    }
    // A request that comes while the close handlers run (their error box
    // open) adds nothing.
    if (closing_)
        return;
    Form *w = Form::mainWindow();
    if (!w || programEnded()) {
        endProgram();
        return;
    }
    closing_ = true;
    w->closeByUser();
    closing_ = false;
}

} // namespace tk
