// The import tables of other programs: reading them, and their transform
// into the polar layout (the editor's import road is tested in
// tests/windows/test_editpolaire_import.cpp).

#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/exports.h"
#include "toolkit/model/barrier.h"
#include "toolkit/model/errors.h"
#include "toolkit/model/files.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace editpolaire;

namespace {

// The separator that table() writes wherever a row shows a bar. QChar(9) is the TAB character.
const QString tab(QChar(9));

// Builds a table with a bar standing for the TAB, so that empty fields stay visible in the source:
// "TWA|6|" is three fields, the last one empty. A bar can therefore never be part of a field here.
QStringList table(std::initializer_list<const char *> rows)
{
    QStringList out;
    for (const char *r : rows)
        out << QString::fromLatin1(r).replace(QLatin1Char('|'), tab);
    return out;
}

// Columns and rows count from 1. Column 1 is 4 knots and column 10 is 40, by steps of 4. Row 1 is
// 24 degrees and row 20 is 176, by steps of 8.
QString cell(const polarfile::Cells &cells, int col, int row)
{
    return cells[static_cast<std::size_t>(polarfile::index(col, row))];
}

polarfile::Cells transformed(const QStringList &lines, double rangesw = 1.5, double rangeaw = 4)
{
    // liretable must run first: transformepolaire takes no table as argument and works on what the
    // last reading left in the shared variables of editpolaire. The two ranges are the tolerances
    // around a bin, in knots and in degrees.
    liretable(lines, tab);
    polarfile::Cells cells;
    transformepolaire(cells, rangesw, rangeaw);
    return cells;
}

// Counts the filled cells, so that a test which checks a few of them also notices a value placed
// anywhere else.
int placed(const polarfile::Cells &cells)
{
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty(); }));
}

} // namespace

TEST(ImportTable, SplitsLinesIntoTheHeadersFieldsPlusOne)
{
    // The header alone sets the number of fields. "TWA|6|8" and "TWA|6|" both give 3, and
    // "TWA|6|||8" gives 3 as well because the count ends at its first empty field. Later lines are
    // cut or filled up to that number.
    struct Case {
        const char *what;
        QStringList lines;
        int nbchamps;
        QStringList line2; // fields of line 2 as the preview shows them
    };
    const std::vector<Case> cases = {
        {"last speed without a separator",
         table({"TWA|6|8", "52|5.1|6.2"}),
         3,
         {QStringLiteral("52"), QStringLiteral("5.1"), QStringLiteral("6.2")}},
        {"short line repeats its last field",
         table({"TWA|6|8|10", "60|4.4"}),
         4,
         {QStringLiteral("60"), QStringLiteral("4.4"), QStringLiteral("4.4"), QStringLiteral("4.4")}},
        {"two empty header fields lose the last speed",
         table({"TWA|6|||8", "52|1|2|3|4"}),
         3,
         {QStringLiteral("52"), QStringLiteral("1"), QStringLiteral("2")}},
        {"fields beyond the header's are dropped",
         table({"TWA|6|", "52|1|2|3|4"}),
         3,
         {QStringLiteral("52"), QStringLiteral("1"), QStringLiteral("2")}},
        {"no separator at all",
         QStringList{QStringLiteral("TWA 6 8"), QStringLiteral("52 1 2")},
         1,
         {QStringLiteral("52 1 2")}},
    };
    for (const Case &c : cases) {
        // The call returns the preview and also sets nbchamps and nblignes, which the next checks
        // read. nblignes is one more than the number of lines.
        const Tlecture lecture = liretable(c.lines, tab);
        EXPECT_EQ(nbchamps, c.nbchamps) << c.what;
        EXPECT_EQ(nblignes, c.lines.size() + 1) << c.what;
        ASSERT_GE(lecture.champs.size(), 2u) << c.what;
        EXPECT_EQ(lecture.champs[1], c.line2) << c.what;
        EXPECT_FALSE(lecture.tronquee) << c.what;
    }
}

TEST(ImportTable, StaysWithinItsCapacitiesAndCutsValuesForTheTransform)
{
    // Empty file.
    Tlecture lecture = liretable({}, tab);
    // An empty file still sets both counters, to 1, so nothing of an earlier table is left for the
    // transform that follows.
    EXPECT_EQ(nbchamps, 1);
    EXPECT_EQ(nblignes, 1);
    polarfile::Cells cells;
    transformepolaire(cells, 1.5, 4);
    EXPECT_EQ(placed(cells), 0);

    // 200 lines of 30 speeds, each a very long line.
    QStringList big;
    QString header = QStringLiteral("TWA");
    for (int k = 0; k < 30; ++k)
        header += tab + QString::number(4 * (k + 1));
    // The header ends with a separator: 31 named fields plus one would make 32, far above the 20
    // that are kept.
    big << header + tab;
    for (int j = 0; j < 200; ++j)
        big << QString::number(24 + j) + tab + QStringLiteral("1234567890123").repeated(500);
    lecture = liretable(big, tab);
    EXPECT_TRUE(lecture.tronquee);
    EXPECT_EQ(nbchamps, 20);
    EXPECT_EQ(nblignes, 40);
    EXPECT_EQ(lecture.champs.size(), 40u);
    // The same field is seen in two places. The preview, counted from 0, keeps its 6,500
    // characters, while tableimport, counted from 1, holds only the first 10 for the transform.
    EXPECT_EQ(lecture.champs[1][1].size(), 13 * 500);
    EXPECT_EQ(tableimport[2][2], QStringLiteral("1234567890"));
    // lignesimport counts from 1 as well, so entry 39 is big.at(38). With nblignes held at 40,
    // entry 40 stays empty.
    EXPECT_EQ(lignesimport[39], big.at(38));
    EXPECT_EQ(lignesimport[40], QString());
    transformepolaire(cells, 1.9, 4);
    EXPECT_EQ(cell(cells, 1, 1), QStringLiteral("1234567890"));
}

TEST(ImportTransform, OwnMaxseaAndQtvlmExportsComeBackCellForCell)
{
    // A third of the cells or so stay empty, so the comparison covers gaps too. The texts have to
    // survive as they are, since cells are compared as strings.
    polarfile::Cells source;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            if ((c + r) % 3 != 0)
                source[static_cast<std::size_t>(polarfile::index(c, r))] = QString::number(c + r / 10.0);
    // Type 2 also writes a column for 60 knots and a line for 0 degrees. They lie outside the
    // bins, and comparing whole polars shows that they place nothing.
    for (int type : {1, 2}) {
        const auto lines = exports::lignes(type, source);
        ASSERT_TRUE(lines);
        EXPECT_EQ(transformed(*lines), source) << type;
    }
}

TEST(ImportTransform, BinsEachValueAndKeepsTheLargest)
{
    // 6 knots lies between two bins; 200 degrees folds to 160 (row 18);
    // 57 and 54 degrees both bin to 56 (row 5).
    const auto cells =
        transformed(table({"TWA|6|8|12|", "200|9|4.5", "57|1|3.5|5", "54|1|3.5|7", "10|1|1|1", "|2|2|2", "56|0|-1|x"}));
    // 200 degrees becomes 360 - 200 = 160, and (160 - 24) / 8 + 1 is row 18. Its 9 stands under 6
    // knots, 2 away from both 4 and 8 and so beyond the tolerance of 1.5.
    EXPECT_EQ(cell(cells, 2, 18), QStringLiteral("4.5"));
    EXPECT_EQ(cell(cells, 3, 18), QStringLiteral("4.5")); // the short line's last field again
    EXPECT_EQ(cell(cells, 2, 5), QStringLiteral("3.5"));
    EXPECT_EQ(cell(cells, 3, 5), QStringLiteral("7"));
    // Only the four cells checked above are filled. An angle of 10, an empty angle and the speeds
    // 0, -1 and "x" have placed nothing.
    EXPECT_EQ(placed(cells), 4);

    // Equal values: the first one placed stays.
    const auto equal = transformed(table({"TWA|8|", "55|5.0", "57|5"}));
    EXPECT_EQ(cell(equal, 2, 5), QStringLiteral("5.0"));

    // No tolerance, no bin.
    EXPECT_EQ(placed(transformed(table({"TWA|8|", "56|5"}), 0, 4)), 0);
    // Even an exact hit, 8 knots at 56 degrees, places nothing once either tolerance is 0.
    EXPECT_EQ(placed(transformed(table({"TWA|8|", "56|5"}), 1.5, 0)), 0);
}

TEST(ImportTransform, AnAngleThatIsNotAWholeNumberAbandonsAtThatLine)
{
    liretable(table({"TWA|8|", "56|5", "6x|6", "64|7"}), tab);
    polarfile::Cells cells;
    EXPECT_THROW(transformepolaire(cells, 1.5, 4), tk::SilentAbort);
    // The cells are filled line by line, so what came before the bad angle stays in them after the
    // throw. The line for 64 degrees is not reached.
    EXPECT_EQ(cell(cells, 2, 5), QStringLiteral("5"));
    EXPECT_EQ(placed(cells), 1);

    // Out-of-range numbers never crash: they place nothing or abandon.
    for (const char *angle : {"99999999999", "-2147483649", "1e9"}) {
        liretable(table({"TWA|1e308|", (std::string(angle) + "|1e308").c_str()}), tab);
        // Both outcomes are accepted here, a normal return with no cell placed or a SilentAbort.
        // An exception of another type leaves the test body and fails the test.
        try {
            transformepolaire(cells, 1.5, 4);
            EXPECT_EQ(placed(cells), 0) << angle;
        } catch (const tk::SilentAbort &) {
        }
    }
}

TEST(ImportTable, OcpnAnglesWithAZeroFractionAreWholeNumbers)
{
    // A fraction is removed only when it is made of zeros and has a digit before its point. Blanks
    // and a sign in front are kept.
    const struct {
        const char *line;
        const char *given;
    } cases[] = {
        {"52.0|5.1|6.0", "52|5.1|6.0"}, // the speeds keep their text
        {"52.00|5", "52|5"},
        {"0.0|0.0", "0|0.0"},
        {"180.0", "180"}, // no separator: the whole line is the angle
        {" +52.0|5", " +52|5"},
        {"52.5|5", "52.5|5"},
        {"52.|5", "52.|5"},
        {".0|5", ".0|5"},
        {"52.0x|5", "52.0x|5"},
        {"TWS|5", "TWS|5"},
        {"|5.0", "|5.0"},
    };
    for (const auto &c : cases) {
        // The first row would qualify too, with its "0.0", but it comes back unchanged because it
        // is the header.
        const QStringList given = anglesentiers(table({"0.0|8.0", c.line}), tab);
        EXPECT_EQ(given, table({"0.0|8.0", c.given})) << c.line;
    }
    EXPECT_EQ(anglesentiers({QStringLiteral("TWA;6"), QStringLiteral("45.0;4.2")}, QStringLiteral(";")),
              QStringList({QStringLiteral("TWA;6"), QStringLiteral("45;4.2")}));
}

TEST(ImportTransform, IndexcaseMatchesExactly)
{
    // Finds a cell only for the exact centre of a bin: 40 knots is column 40 / 4 = 10, and 176
    // degrees is row (176 - 16) / 8 = 20. Anything between or outside gives -1 for both.
    EXPECT_EQ(indexcase(Tvent{4, 24}), std::make_pair(1, 1));
    EXPECT_EQ(indexcase(Tvent{40, 176}), std::make_pair(10, 20));
    EXPECT_EQ(indexcase(Tvent{4.5, 25}), std::make_pair(-1, -1));
    EXPECT_EQ(indexcase(Tvent{0, 0}), std::make_pair(-1, -1));
    EXPECT_EQ(indexcase(Tvent{44, 184}), std::make_pair(-1, -1));
}

TEST(ImportTable, SeparatorAndName)
{
    // Types 1 to 3 have a fixed answer whatever the header holds. Only type 0 looks into the
    // header, and there a TAB is taken even when a semicolon follows.
    EXPECT_EQ(separateurtype(1, QStringLiteral("a;b")), tab);
    EXPECT_EQ(separateurtype(2, {}), tab);
    EXPECT_EQ(separateurtype(3, tab), QString());
    EXPECT_EQ(separateurtype(0, QStringLiteral("TWA\\TWS;6;8")), QStringLiteral(";"));
    EXPECT_EQ(separateurtype(0, QStringLiteral("TWA,6,8")), QStringLiteral(","));
    EXPECT_EQ(separateurtype(0, QStringLiteral("TWA\t6;8")), tab);

    // The name runs from the last slash or backslash to the first point after it, so "First
    // 40.7.pol" loses its ".7" too. Without a point the name is empty.
    EXPECT_EQ(nomimport(QStringLiteral("/home/sea/First 40.7.pol")), QStringLiteral("First 40"));
    EXPECT_EQ(nomimport(QStringLiteral("C:\\polars\\Dufour.csv")), QStringLiteral("Dufour"));
    EXPECT_EQ(nomimport(QStringLiteral("/home/sea/noextension")), QString());
    EXPECT_EQ(nomimport(QString()), QString());
}

TEST(ImportTransform, OwnOpencpnExportComesBackCellForCell)
{
    polarfile::Cells source;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            if ((c * r) % 4 != 1)
                source[static_cast<std::size_t>(polarfile::index(c, r))] = QString::number(c + r / 4.0);
    // As the file is read back: its lines end with LF CR before CR LF.
    const QStringList written = tk::files::decode1252(exports::octets(*exports::lignes(0, source))).split('\n');
    // Splitting at LF leaves a piece with only two CR after each wind speed's line. It becomes an
    // empty line, which depuisbluewater has to cope with.
    QStringList lines;
    for (QString l : written) {
        l.remove(QLatin1Char('\r'));
        lines << l;
    }
    const QStringList table = depuisbluewater(lines);
    // The converted table is TAB separated, so it can go through the same reading and transform as
    // the other formats.
    EXPECT_EQ(separateurtype(0, table.value(0)), tab);
    EXPECT_EQ(transformed(table), source);

    // Anything else is left for the table reader.
    const QStringList other = {QStringLiteral("TWA;6;8"), QStringLiteral("52;5;6")};
    EXPECT_EQ(depuisbluewater(other), other);
    EXPECT_EQ(depuisbluewater({}), QStringList());
}
