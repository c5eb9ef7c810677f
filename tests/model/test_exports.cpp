// The polar exports for the navigation programs, byte for byte (where the
// main window writes them is tested in tests/windows/test_lespolaires_exports.cpp).

#include "recorder/model/exports.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// A type without an export gives no lines, which becomes an empty array here: the size checks then
// fail instead of reading a missing value.
QByteArray exportBytes(int type, const polarfile::Cells &cells)
{
    const auto lines = exports::lignes(type, cells);
    return lines ? exports::octets(*lines) : QByteArray();
}

// Puts six awkward texts side by side at 24 degrees, under 4 to 24 knots, and one with a TAB
// inside at 176 degrees.
polarfile::Cells oddCells()
{
    polarfile::Cells cells;
    cells[polarfile::index(1, 1)] = QStringLiteral("6.5");
    cells[polarfile::index(2, 1)] = QStringLiteral("6.500");
    cells[polarfile::index(3, 1)] = QStringLiteral("abc");
    cells[polarfile::index(4, 1)] = QStringLiteral("7,5");
    cells[polarfile::index(5, 1)] = QStringLiteral("12345");
    cells[polarfile::index(6, 1)] = QStringLiteral("12.347");
    cells[polarfile::index(1, 20)] = QStringLiteral("3\t4");
    return cells;
}

// Checks that the file ends with LF and drops the empty piece after it. The CR stays at the end of
// each line, as the expected texts show.
QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    EXPECT_TRUE(out.last().isEmpty());
    out.removeLast();
    return out;
}

} // namespace

TEST(Exports, EmptyPolar)
{
    const polarfile::Cells empty;
    const QByteArray bluewater = exportBytes(0, empty);
    // Ten records of 50 angle digits and 40 blanks make 900, the wind speeds add 18 digits and the
    // line ends 40 bytes: 958.
    EXPECT_EQ(bluewater.size(), 958);
    EXPECT_TRUE(bluewater.startsWith("4 24  32  40 "));
    EXPECT_TRUE(bluewater.endsWith(" 176 \n\r\r\n"));
    EXPECT_EQ(bluewater.count("\n\r\r\n"), 10);
    EXPECT_TRUE(bluewater.contains("\r\n40 24  32 "));

    const QByteArray maxsea = exportBytes(1, empty);
    EXPECT_EQ(maxsea.size(), 386);
    EXPECT_TRUE(maxsea.startsWith("TWA\t0\t4\t8\t12\t16\t20\t24\t28\t32\t36\t40\t\r\n24\t0\t\t\t\t\t\t\t\t\t\t\t\r\n"));

    const QByteArray qtvlm = exportBytes(2, empty);
    EXPECT_EQ(qtvlm.size(), 439);
    EXPECT_TRUE(qtvlm.startsWith("TWA\\TWS\t0\t4\t8\t12\t16\t20\t24\t28\t32\t36\t40\t60\r\n"
                                 "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                                 "24\t0\t\t\t\t\t\t\t\t\t\t\t0\r\n"));
    EXPECT_TRUE(qtvlm.endsWith("176\t0\t\t\t\t\t\t\t\t\t\t\t0\r\n"));

    // Only types 0, 1 and 2 exist. A number on either side gives no lines at all.
    EXPECT_FALSE(exports::lignes(-1, empty));
    EXPECT_FALSE(exports::lignes(3, empty));
}

TEST(Exports, OddCells)
{
    const polarfile::Cells cells = oddCells();

    // Type 0 writes numbers again: 4 significant digits, nothing for text.
    const QList<QByteArray> bluewater = lines(exportBytes(0, cells));
    // Each of the ten records holds an LF of its own and splits in two, so the records stand at
    // even indexes: 8 knots is at 2.
    ASSERT_EQ(bluewater.size(), 20); // each line ends LF CR CR LF
    EXPECT_TRUE(bluewater[0].startsWith("4 24 6.5 32 ")) << bluewater[0].toStdString();
    EXPECT_TRUE(bluewater[0].endsWith(" 176 ")) << bluewater[0].toStdString();
    EXPECT_TRUE(bluewater[2].startsWith("8 24 6.5 32 "));
    EXPECT_TRUE(bluewater[4].startsWith("12 24  32 "));
    EXPECT_TRUE(bluewater[6].startsWith("16 24  32 "));
    // 12345 is rounded to 4 digits and then needs an exponent.
    EXPECT_TRUE(bluewater[8].startsWith("20 24 1.235E4 32 "));
    EXPECT_TRUE(bluewater[10].startsWith("24 24 12.35 32 "));

    // Types 1 and 2 keep the texts as typed; a TAB never shifts a field.
    const QList<QByteArray> maxsea = lines(exportBytes(1, cells));
    ASSERT_EQ(maxsea.size(), 21);
    EXPECT_EQ(maxsea[1], QByteArray("24\t0\t6.5\t6.500\tabc\t7,5\t12345\t12.347\t\t\t\t\t\r"));
    // The TAB inside "3\t4" is taken out, which leaves "34" and keeps the 12 separators of the
    // line.
    EXPECT_EQ(maxsea[20], QByteArray("176\t0\t34\t\t\t\t\t\t\t\t\t\t\r"));
    for (const QByteArray &l : maxsea)
        EXPECT_EQ(l.count('\t'), 12) << l.toStdString();

    const QList<QByteArray> qtvlm = lines(exportBytes(2, cells));
    // One line more than type 1: the line for 0 degrees comes after the header, which moves 24
    // degrees to index 2.
    ASSERT_EQ(qtvlm.size(), 22);
    EXPECT_EQ(qtvlm[2], QByteArray("24\t0\t6.5\t6.500\tabc\t7,5\t12345\t12.347\t\t\t\t\t0\r"));
    EXPECT_EQ(qtvlm[21], QByteArray("176\t0\t34\t\t\t\t\t\t\t\t\t\t0\r"));
    for (const QByteArray &l : qtvlm)
        EXPECT_EQ(l.count('\t'), 12) << l.toStdString();
}
