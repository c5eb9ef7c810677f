/*
 * Opens the master side of a pseudo-terminal and finds its slave's name, which stays empty if a
 * step fails.
 */
#include "support/pty.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace testenv {

PseudoTerminal::PseudoTerminal()
{
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
        slave = QString::fromLocal8Bit(ptsname(master));
}

PseudoTerminal::~PseudoTerminal()
{
    closeMaster();
}

bool PseudoTerminal::write(const QByteArray &bytes) const
{
    // A partial write also returns false, although some bytes have gone out.
    return master >= 0 && ::write(master, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
}

void PseudoTerminal::closeMaster()
{
    if (master >= 0)
        ::close(master);
    // Makes a second close harmless, the destructor's included.
    master = -1;
}

} // namespace testenv
