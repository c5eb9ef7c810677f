/*
 * Reads and writes the settings files under config/ in the test's program folder, and queues the
 * boxes expected when no sentence is switched on.
 */
#include "support/settingswindow.h"

namespace testenv::settingswindow {

QByteArray config(const Program &program, const char *name)
{
    return program.folder.read(QStringLiteral("config/") + QLatin1String(name));
}

void writeConfig(const Program &program, const char *name, const QByteArray &bytes)
{
    program.folder.write(QStringLiteral("config/") + QLatin1String(name), bytes);
}

void allSentences(const Program &program)
{
    // Five bytes of value 1, not the digit.
    writeConfig(program, "confphases.por", QByteArray(5, '\x01'));
}

void expectSourceWarnings(Program &program)
{
    // Boxes are checked in queue order, so the speed message must come before the wind one.
    program.dialogs.expectMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
    program.dialogs.expectMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
}

} // namespace testenv::settingswindow
