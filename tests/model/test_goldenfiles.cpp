// The byte formats against the golden files of tests/data, with no window:
// the polar file, the three exports, the import of each type with the
// polar it gives, and the settings files. Each row compares whole files,
// byte for byte. Where the main window saves them is tested in
// tests/windows/test_lespolaires_exports.cpp.

#include "instruments/model/settingsfiles.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/exports.h"
#include "recorder/model/polarfile.h"
#include "support/golden.h"
#include "toolkit/model/files.h"

#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using testenv::golden;
using testenv::sameBytes;

namespace {

// The bytes of a text file written with these lines.
QByteArray textBytes(const QStringList &lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    EXPECT_TRUE(tk::files::writeTextLines(path, lines));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QStringList goldenLines(const QString &name)
{
    const auto lines = tk::files::readTextLines(QStringLiteral(VENLIRO_SOURCE_DIR "/tests/data/") + name);
    EXPECT_TRUE(lines.has_value()) << name.toStdString();
    return lines.value_or(QStringList());
}

} // namespace

TEST(GoldenFormats, PolarFileWrittenAndRead)
{
    struct Case {
        const char *file;
        polarfile::Cells cells;
    };
    const std::vector<Case> cases = {{"polar/filled.pl", testenv::filledPolar()}, {"polar/empty.pl", {}}};
    for (const Case &c : cases) {
        const QString file = QString::fromLatin1(c.file);
        EXPECT_TRUE(sameBytes(textBytes(polarfile::toLines(c.cells)), file));
        EXPECT_EQ(polarfile::fromLines(goldenLines(file)), c.cells) << c.file;
    }
}

TEST(GoldenFormats, ExportsOfEachType)
{
    for (const testenv::ExportCase &c : testenv::exportCases()) {
        const QString polar = QString::fromLatin1(c.polar);
        const polarfile::Cells cells = polar == QStringLiteral("filled") ? testenv::filledPolar() : polarfile::Cells{};
        const auto lines = exports::lignes(c.type, cells);
        ASSERT_TRUE(lines.has_value()) << c.folder << " " << c.polar;
        EXPECT_TRUE(sameBytes(exports::octets(*lines),
                              QStringLiteral("exports/%1.%2.pol").arg(polar, QLatin1String(c.folder))));
    }
}

TEST(GoldenFormats, EachImportTypeGivesItsPolar)
{
    using namespace editpolaire;
    struct Case {
        const char *table; // the file imported, in tests/data
        int type;
        const char *expected; // the polar file that the import gives
    };
    const std::vector<Case> cases = {
        // The program's own exports and polar file come back.
        {"exports/filled.ocpn.pol", importocpn, "import/ocpn_own.expected.pl"},
        {"exports/filled.maxs.pol", importmaxsea, "import/own_table.expected.pl"},
        {"exports/filled.qtv.pol", importqtvlm, "import/own_table.expected.pl"},
        {"polar/filled.pl", importvenliro, "polar/filled.pl"},
        // Other programs' tables: ";" between the fields; odd angles, a long
        // value and no TAB at the end; folded angles, a short line and LF
        // line ends; a short polar file with a lone CR.
        {"import/ocpn_semicolons.csv", importocpn, "import/ocpn_semicolons.expected.pl"},
        {"import/maxsea_other.txt", importmaxsea, "import/maxsea_other.expected.pl"},
        {"import/qtvlm_other.pol", importqtvlm, "import/qtvlm_other.expected.pl"},
        {"import/venliro_short.pl", importvenliro, "import/venliro_short.expected.pl"},
        // Angles written with a zero fraction ("52.0"), TAB, LF line ends.
        {"import/ocpn_decimal_angles.pol", importocpn, "import/ocpn_decimal_angles.expected.pl"},
    };
    for (const Case &c : cases) {
        const QStringList lines = goldenLines(QString::fromLatin1(c.table));
        polarfile::Cells cells;
        if (c.type == importvenliro) {
            cells = polarfile::fromLines(lines);
        } else {
            // As the editor does: the table read for its preview, then sorted
            // into the cells with the tolerances 2 knots and 4 degrees.
            const QStringList table = c.type == importocpn ? depuisbluewater(lines) : lines;
            const QString sep = separateurtype(c.type, table.value(0));
            liretable(c.type == importocpn ? anglesentiers(table, sep) : table, sep);
            transformepolaire(cells, 2, 4);
        }
        EXPECT_TRUE(sameBytes(textBytes(polarfile::toLines(cells)), QString::fromLatin1(c.expected))) << c.table;
    }
}

TEST(GoldenFormats, SettingsFilesReadAndWrittenAgain)
{
    // Each kind of settings file: what it holds as text, and its bytes again.
    struct Kind {
        std::function<QString(const QByteArray &)> read;
        std::function<QByteArray(const QString &)> write;
    };
    const Kind byte{[](const QByteArray &b) { return QString::number(settingsfiles::octet(b)); },
                    [](const QString &v) { return settingsfiles::octets(static_cast<std::uint8_t>(v.toInt())); }};
    const Kind integer{[](const QByteArray &b) { return QString::number(settingsfiles::entier(b)); },
                       [](const QString &v) { return settingsfiles::entierEnOctets(v.toInt()); }};
    const Kind line{[](const QByteArray &b) { return tk::files::decode1252(b).section(QStringLiteral("\r\n"), 0, 0); },
                    [](const QString &v) { return textBytes({v}); }};
    const Kind flags{[](const QByteArray &b) {
                         QString out;
                         for (int i = 0; i < 5; ++i)
                             out += QString::number(settingsfiles::octet(b, i));
                         return out;
                     },
                     [](const QString &v) {
                         QByteArray out;
                         for (const QChar ch : v)
                             out += settingsfiles::octets(static_cast<std::uint8_t>(ch.digitValue()));
                         return out;
                     }};
    const Kind bare{[](const QByteArray &b) { return tk::files::decode1252(b); },
                    [](const QString &v) { return tk::files::encode1252(v); }};
    struct Case {
        const char *file;
        const Kind &kind;
        const char *value;
    };
    const std::vector<Case> cases = {
        {"confrangesw", line, "1.5"},
        {"confrangeaw", line, "2.5"},
        {"confkpourcent", byte, "75"},
        {"confmoyenne", byte, "15"},
        {"confecart", byte, "3"},
        {"confecartvvent", byte, "10"},
        {"confecartdirvent", byte, "1"},
        {"confdonnevent", byte, "1"},
        {"confdonnevitesse", integer, "1"},
        {"confrecup", line, "C:\\Voile\\Envoi été €"},
        {"confportgps.por", line, "None"},
        {"confvportgps.por", bare, "4800"},
        {"confphases.por", flags, "11010"},
        {"conftype", byte, "1"},
        {"confknew", byte, "1"},
    };
    for (const Case &c : cases) {
        const QString file = QStringLiteral("settings/") + QLatin1String(c.file);
        EXPECT_EQ(c.kind.read(golden(file)), QString::fromUtf8(c.value)) << c.file;
        EXPECT_TRUE(sameBytes(c.kind.write(QString::fromUtf8(c.value)), file));
    }
}
