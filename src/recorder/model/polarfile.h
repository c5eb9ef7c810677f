#pragma once

// The polar file: "polaires/" + name + ".pl", 200 text lines, one cell per
// line in column-major order (line k holds column (k - 1) / 20 + 1, row
// (k - 1) % 20 + 1), each line the cell's text exactly, ended by CR LF.

#include <QString>
#include <QStringList>

#include "recorder/model/polartypes.h"

#include <array>

namespace polarfile {

constexpr int kColumns = polargrid::kColumns;
constexpr int kRows = polargrid::kRows;
constexpr int kCells = kColumns * kRows;

// The 200 data cells, column-major (index (col - 1) * 20 + (row - 1)).
using Cells = std::array<QString, kCells>;

constexpr int index(int col, int row)
{
    return (col - 1) * kRows + (row - 1);
}

// The file's lines for the cells. A line break inside a cell's text would
// shift every later cell, so CR and LF are dropped from it.
QStringList toLines(const Cells &cells);

// The cells for the lines read: lines after the 200th are ignored, cells
// after the last line are empty.
Cells fromLines(const QStringList &lines);

// The text of row 0 (col 1..10) and column 0 (row 1..20) headings.
QString columnHeading(int col);
QString rowHeading(int row);

} // namespace polarfile
