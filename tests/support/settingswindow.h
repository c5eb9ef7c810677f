#pragma once

// The settings window's tests: its files in the program folder and the
// boxes its source checks show.

#include "support/program.h"

#include <QByteArray>

namespace testenv::settingswindow {

// The fifteen settings files the window reads and writes.
inline constexpr const char *fifteen[] = {"confrangesw",      "confrangeaw",    "confkpourcent",    "confmoyenne",
                                          "confecart",        "confecartvvent", "confecartdirvent", "confdonnevent",
                                          "confdonnevitesse", "confrecup",      "confportgps.por",  "confvportgps.por",
                                          "confphases.por",   "conftype",       "confknew"};

QByteArray config(const Program &program, const char *name);
void writeConfig(const Program &program, const char *name, const QByteArray &bytes);
// Every sentence on: the source checks stay silent.
void allSentences(const Program &program);
// The two warnings of the source checks when no sentence is on.
void expectSourceWarnings(Program &program);

} // namespace testenv::settingswindow
