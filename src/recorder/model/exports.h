#pragma once

// The polar exports for the navigation programs, as the bytes of their
// files. Every line ends with CR LF.
//
// Type 0, OpenCPN's Bluewater format: one line per wind speed, "4" to
// "40", then for each angle a blank, the angle, a blank and the boat speed
// with at most 4 significant digits (nothing for no value), then the bytes
// LF CR before the line end.
// Type 1, MaxSea: a "TWA" heading line of the wind speeds 0 to 40, then one
// line per angle: the angle, "0", the ten cell texts as they stand; every
// field is followed by a TAB.
// Type 2, qtVlm: a "TWA\TWS" heading of the wind speeds 0 to 40 and 60, a
// line of zeros for the angle 0, then one line per angle: the angle, "0",
// the ten cell texts, "0"; fields are separated by TABs.
// A TAB, CR or LF inside a cell text would shift the fields: it is dropped.

#include "recorder/model/polarfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace exports {

// The text followed by one TAB.
QString ajoutetab(const QString &s);

// The lines of the export of type 0, 1 or 2; nullopt for any other type.
std::optional<QStringList> lignes(int type, const polarfile::Cells &cells);

// The file's bytes: the lines in Windows-1252, each followed by CR LF.
QByteArray octets(const QStringList &lines);

} // namespace exports
