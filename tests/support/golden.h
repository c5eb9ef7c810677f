#pragma once

// The golden files of tests/data and the polar that the byte formats are
// checked with.

#include "recorder/model/polarfile.h"

#include <QByteArray>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

namespace testenv {

// The bytes of tests/data/<name>.
QByteArray golden(const QString &name);

// got against the golden file name; where they differ, the first byte that
// does, written as a C string literal would write it.
::testing::AssertionResult sameBytes(const QByteArray &got, const QString &name);

// A polar as a boat's might be, with the texts that the formats must carry
// or drop: cell (c, r) holds "c.r", row 10 and the cells from (9, 18) to
// (10, 20) are empty, and rows 1 and 2 hold odd texts. Its file is
// tests/data/polar/filled.pl.
polarfile::Cells filledPolar();

// The exports checked against their golden files: each type's, of the
// filled polar and of the empty one; tests/data/exports/<polar>.<folder>.pol.
struct ExportCase {
    int type;           // the export type chosen in the settings
    const char *folder; // its folder in polaires/
    const char *polar;  // "filled" or "empty"
};
const std::vector<ExportCase> &exportCases();

} // namespace testenv
