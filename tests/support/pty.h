#pragma once

// A pseudo-terminal pair of the test's own: the test plays the instrument
// on the master side, the program opens the slave by its path. Each pair
// has a device of its own, so parallel tests never share a lock.

#include <QByteArray>
#include <QString>

namespace testenv {

struct PseudoTerminal {
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Writes bytes on the master side; false when not all were written.
    bool write(const QByteArray &bytes) const;
    // Closes the master side: the device goes away for the program.
    void closeMaster();

    int master = -1;
    QString slave;
};

} // namespace testenv
