// The byte formats against the golden files of tests/data: the polar file,
// the three exports, the import of each type with the polar it gives, and
// the settings files. Each case compares whole files, byte for byte.

#include "instruments/configurerleport.h"
#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "support/program.h"
#include "support/recording.h"

#include <QFile>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

using namespace lespolaires;
using configurerleport::confport;

namespace {

QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(VENLIRO_SOURCE_DIR "/tests/data/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Bytes as a C string literal would write them.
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

// The bytes got against the golden file name; where they differ, the first
// byte that does.
::testing::AssertionResult sameBytes(const QByteArray &got, const QString &name)
{
    const QByteArray expected = golden(name);
    if (got == expected)
        return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i])
        ++i;
    return ::testing::AssertionFailure() << name.toStdString() << ": sizes " << got.size() << " and " << expected.size()
                                         << ", first difference at byte " << i << ": got \"" << escaped(got.mid(i, 24))
                                         << "\" for \"" << escaped(expected.mid(i, 24)) << "\"";
}

// A polar as a boat's might be, with the texts that the formats must carry
// or drop: cell (c, r) holds "c.r", row 10 and the cells from (9, 18) to
// (10, 20) are empty, and rows 1 and 2 hold odd texts.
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
    for (const auto &[c, r, text] : odd)
        cells[polarfile::index(c, r)] = QString::fromUtf8(text);
    return cells;
}

void show(const polarfile::Cells &cells)
{
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            polairedubateau->StringGrid1->setCell(c, r, cells[polarfile::index(c, r)]);
}

class GoldenFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.folder.write(QStringLiteral("config/confphases.por"), QByteArray(5, '\x01'));
        program.create();
        // Outside Full auto a save takes the polar named in the list.
        polairedubateau->RadioGroup2->setItemIndex(3);
    }
    void save(const QString &name)
    {
        polaireencours = name;
        polairedubateau->ComboBox1->setText(name);
        polairedubateau->enregistrer1();
    }
    testenv::Program program;
};

} // namespace

TEST_F(GoldenFiles, PolarFileWrittenAndRead)
{
    struct Case {
        const char *name;
        polarfile::Cells cells;
    };
    const std::vector<Case> cases = {{"filled", filledPolar()}, {"empty", {}}};
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString file = QStringLiteral("polar/%1.pl").arg(name);
        show(c.cells);
        save(name);
        EXPECT_TRUE(sameBytes(program.folder.read(QStringLiteral("polaires/%1.pl").arg(name)), file));

        // And read back from the golden file, every cell as it was.
        show(filledPolar());
        program.folder.write(QStringLiteral("polaires/read.pl"), golden(file));
        polaireencours = QStringLiteral("read");
        polairedubateau->lire1();
        EXPECT_EQ(polairedubateau->cellules(), c.cells) << c.name;
    }
}

TEST_F(GoldenFiles, ExportsOfEachType)
{
    struct Case {
        int type;
        const char *folder;
        const char *polar;
    };
    const std::vector<Case> cases = {
        {0, "ocpn", "filled"}, {1, "maxs", "filled"}, {2, "qtv", "filled"},
        {0, "ocpn", "empty"},  {1, "maxs", "empty"},  {2, "qtv", "empty"},
    };
    for (const Case &c : cases) {
        const QString polar = QString::fromLatin1(c.polar);
        confport->RadioGroup4->setItemIndex(c.type);
        show(polar == QStringLiteral("filled") ? filledPolar() : polarfile::Cells{});
        save(polar);
        const QString written = QStringLiteral("polaires/%1/%2.pol").arg(QLatin1String(c.folder), polar);
        EXPECT_TRUE(sameBytes(program.folder.read(written),
                              QStringLiteral("exports/%1.%2.pol").arg(polar, QLatin1String(c.folder))));
    }
}

namespace {

class GoldenImport : public testenv::Recording {
protected:
    void SetUp() override
    {
        Recording::SetUp();
        w->RadioGroup2->setItemIndex(3);
    }
};

} // namespace

TEST_F(GoldenImport, EachTypeGivesItsPolar)
{
    struct Case {
        const char *name;  // of the file imported, and so of the polar
        const char *table; // the file, in tests/data
        int type;
        const char *expected; // the polar file that the import saves
    };
    const std::vector<Case> cases = {
        // The program's own exports and polar file come back.
        {"ocpnown.pol", "exports/filled.ocpn.pol", editpolaire::importocpn, "import/ocpn_own.expected.pl"},
        {"maxseaown.pol", "exports/filled.maxs.pol", editpolaire::importmaxsea, "import/own_table.expected.pl"},
        {"qtvlmown.pol", "exports/filled.qtv.pol", editpolaire::importqtvlm, "import/own_table.expected.pl"},
        {"venliroown.pl", "polar/filled.pl", editpolaire::importvenliro, "polar/filled.pl"},
        // Other programs' tables: ";" between the fields; odd angles, a long
        // value and no TAB at the end; folded angles, a short line and LF
        // line ends; a short polar file with a lone CR.
        {"ocpnother.csv", "import/ocpn_semicolons.csv", editpolaire::importocpn, "import/ocpn_semicolons.expected.pl"},
        {"maxseaother.txt", "import/maxsea_other.txt", editpolaire::importmaxsea, "import/maxsea_other.expected.pl"},
        {"qtvlmother.pol", "import/qtvlm_other.pol", editpolaire::importqtvlm, "import/qtvlm_other.expected.pl"},
        {"venliroshort.pl", "import/venliro_short.pl", editpolaire::importvenliro, "import/venliro_short.expected.pl"},
        // Angles written with a zero fraction ("52.0"), TAB, LF line ends.
        {"ocpndecimal.pol", "import/ocpn_decimal_angles.pol", editpolaire::importocpn,
         "import/ocpn_decimal_angles.expected.pl"},
    };
    rangesw = 2;
    rangeaw = 4;
    for (const Case &c : cases) {
        const QString file = QString::fromLatin1(c.name);
        const QString stem = file.section(QLatin1Char('.'), 0, 0);
        program.folder.write(file, golden(QString::fromLatin1(c.table)));
        program.dialogs.expectModal(QStringLiteral("editpol"), [&](tk::Form &) {
            editpolaire::Teditpol *e = editpolaire::editpol;
            e->RadioGroup1->setItemIndex(1);
            e->RadioGrouptype->setItemIndex(c.type);
            program.dialogs.expectOpenFile(program.folder.file(file));
            e->oktypeClick();
            if (c.type != editpolaire::importvenliro)
                e->transformClick();
            EXPECT_EQ(e->LabeledEdit1->text(), stem);
            e->BitBtn1Click();
        });
        w->BitBtn8Click();
        EXPECT_TRUE(program.dialogs.allConsumed()) << c.name;
        EXPECT_TRUE(sameBytes(program.folder.read(QStringLiteral("polaires/%1.pl").arg(stem)),
                              QString::fromLatin1(c.expected)));
    }
}

TEST(GoldenSettings, ReadAtCreationAndWrittenAgainAtClosing)
{
    struct Case {
        const char *file;
        std::function<QString()> read; // what the program took from the file
        const char *expected;
    };
    const auto number = [](double v) { return QString::number(v); };
    const std::vector<Case> cases = {
        {"confrangesw", [&] { return confport->Edit1->text() + QLatin1Char(' ') + number(rangesw); }, "1.5 1.5"},
        {"confrangeaw", [&] { return confport->Edit2->text() + QLatin1Char(' ') + number(rangeaw); }, "2.5 2.5"},
        {"confkpourcent", [&] { return number(kpourcent); }, "75"},
        {"confmoyenne", [&] { return number(dureemoyenne); }, "15"},
        {"confecart", [&] { return number(seuilecart); }, "3"},
        {"confecartvvent", [&] { return number(seuilecartvvent); }, "10"},
        {"confecartdirvent", [&] { return number(seuilecartdirvent); }, "1"},
        {"confdonnevent", [&] { return number(donnevent); }, "1"},
        {"confdonnevitesse", [&] { return number(donnevitesse); }, "1"},
        {"confrecup", [&] { return confport->Label1->caption(); }, "C:\\Voile\\Envoi été €"},
        {"confportgps.por", [&] { return configurerleport::nomportgps; }, "None"},
        {"confvportgps.por", [&] { return configurerleport::vitesseport; }, "4800"},
        {"confphases.por",
         [&] {
             QString flags;
             for (std::uint8_t f : configurerleport::phrases)
                 flags += QString::number(f);
             return flags;
         },
         "11010"},
        {"conftype",
         [&] { return number(confport->RadioGroup4->itemIndex()) + QLatin1Char(' ') + configurerleport::reptype; },
         "1 maxs/"},
        {"confknew", [&] { return number(knew); }, "1"},
    };
    testenv::Program program;
    for (const Case &c : cases)
        program.folder.write(QStringLiteral("config/") + QLatin1String(c.file),
                             golden(QStringLiteral("settings/") + QLatin1String(c.file)));
    program.create();
    for (const Case &c : cases)
        EXPECT_EQ(c.read(), QString::fromUtf8(c.expected)) << c.file;

    // Shown, the window puts the port and its speed into its lists, which
    // the closing writes.
    confport->FormActivate();
    for (const Case &c : cases)
        QFile::remove(program.folder.file(QStringLiteral("config/") + QLatin1String(c.file)));
    ASSERT_TRUE(confport->closeByUser());
    for (const Case &c : cases) {
        const QString file = QLatin1String(c.file);
        EXPECT_TRUE(
            sameBytes(program.folder.read(QStringLiteral("config/") + file), QStringLiteral("settings/") + file));
    }
}
