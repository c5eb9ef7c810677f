/*
 * Reads expected bytes from the source tree's tests/data and compares results with them, reporting
 * the first difference in readable form. It also supplies the inputs: a polar of regular and odd
 * cell texts, and the table of export types, folders and polars to go through.
 */
#include "support/golden.h"

#include <QFile>

#include <string>
#include <tuple>
#include <vector>

namespace testenv {

namespace {

// Printable ASCII stays as it is; other bytes, the backslash and the quote become two-digit hex,
// so é in UTF-8 gives \xc3\xa9.
std::string escaped(const QByteArray &bytes)
{
    std::string out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"')
            out += ch;
        else
            out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0')).toStdString();
    }
    return out;
}

} // namespace

QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(VENLIRO_SOURCE_DIR "/tests/data/") + name);
    // The failure does not stop the test: a file that cannot be opened goes on to yield an empty
    // array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

::testing::AssertionResult sameBytes(const QByteArray &got, const QString &name)
{
    const QByteArray expected = golden(name);
    if (got == expected)
        return ::testing::AssertionSuccess();
    // When one array is the start of the other, i stops at the shorter length: abc against abcd
    // differs at byte 3, with nothing got for d.
    qsizetype i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i])
        ++i;
    return ::testing::AssertionFailure() << name.toStdString() << ": sizes " << got.size() << " and " << expected.size()
                                         << ", first difference at byte " << i << ": got \"" << escaped(got.mid(i, 24))
                                         << "\" for \"" << escaped(expected.mid(i, 24)) << "\"";
}

polarfile::Cells filledPolar()
{
    polarfile::Cells cells;
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            if (r != 10 && !(c >= 9 && r >= 18))
                cells[polarfile::index(c, r)] = QStringLiteral("%1.%2").arg(c).arg(r);
    const std::vector<std::tuple<int, int, const char *>> odd = {
        {1, 1, "6.500"}, {2, 1, "7,5"},   {3, 1, "abc"},  {4, 1, "12.347"},  {5, 1, "12345"},
        {6, 1, " 6.5"},  {7, 1, "0"},     {8, 1, "-0.5"}, {9, 1, "0.00005"}, {10, 1, "100°"},
        {1, 2, "9.99"},  {2, 2, "été"},   {3, 2, "7€"},   {4, 2, ".5"},      {5, 2, "5."},
        {6, 2, "10.25"}, {7, 2, "1.2.3"}, {8, 2, "-"},    {9, 2, "12.5 "},   {10, 2, "1234567890123"},
    };
    // These overwrite regular texts, so they must come after the loops; fromUtf8 is there for °, é
    // and €.
    for (const auto &[c, r, text] : odd)
        cells[polarfile::index(c, r)] = QString::fromUtf8(text);
    return cells;
}

const std::vector<ExportCase> &exportCases()
{
    static const std::vector<ExportCase> cases = {
        {0, "ocpn", "filled"}, {1, "maxs", "filled"}, {2, "qtv", "filled"},
        {0, "ocpn", "empty"},  {1, "maxs", "empty"},  {2, "qtv", "empty"},
    };
    return cases;
}

} // namespace testenv
