#pragma once

// A pseudo-terminal pair: the test plays the instrument on the master side,
// the program opens the slave as its serial port.

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace testenv {

struct PseudoTerminal {
    PseudoTerminal()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(ptsname(master));
    }
    ~PseudoTerminal()
    {
        if (master >= 0)
            ::close(master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;
    int master = -1;
    QString slave;
};

} // namespace testenv
