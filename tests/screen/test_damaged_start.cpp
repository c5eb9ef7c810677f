// Starts of the real program on a desktop with one damaged file in config/:
// empty, shorter or longer than its records, random bytes, a folder in its
// place, a file that cannot be read. Every box the start shows is left open
// six seconds, with the program's timers running under it, before it is
// answered. The program must then run, have said what its rules say for
// that damage (which box, and the file it names), and have written no file
// but those its rules write: the export of the polar its start saves, and
// at its end the colour table and the polar.

#include "support/desktop.h"
#include "support/endtoend.h"
#include "support/pty.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using screenenv::Desktop;
using screenenv::RunningProgram;
using screenenv::WindowId;

enum class Damage { Empty, Bytes, Folder, Unreadable };

struct Row {
    const char *name; // the test's name
    const char *file; // in config/
    Damage damage;
    QByteArray bytes; // for Damage::Bytes
    // The boxes the start shows, in order; "%1" stands for the damaged
    // file's full path.
    QStringList boxes;
};

// The box of a settings file whose records are cut short.
const QString cutShort =
    QStringLiteral("Read beyond end of file in %1: the setting is read as if the file were missing");

QByteArray randomBytes(std::uint32_t seed, int size)
{
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
    return bytes;
}

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

const Row rows[] = {
    // Record files shorter than their records: one box naming the file;
    // the setting is read as at a first start without it and the others
    // are still read.
    {"EmptyMaxDiffSpeed", "confecart", Damage::Empty, {}, {cutShort}},
    {"ShortBoatSpeedSource", "confdonnevitesse", Damage::Bytes, QByteArray("\x01\x00\x00", 3), {cutShort}},
    {"EmptyHigherOnly", "confknew", Damage::Empty, {}, {cutShort}},
    // No flag read, not even those before the end: nothing is decoded, and
    // the sources' checks say so.
    {"ShortSentenceFlags",
     "confphases.por",
     Damage::Bytes,
     QByteArray("\x01\x01", 2),
     {cutShort, QStringLiteral("No speedo and no gps ! you must check RMC or VHW"),
      QStringLiteral("No wind data ! you must check MWV or VWR")}},
    {"EmptySentenceFlags",
     "confphases.por",
     Damage::Empty,
     {},
     {cutShort, QStringLiteral("No speedo and no gps ! you must check RMC or VHW"),
      QStringLiteral("No wind data ! you must check MWV or VWR")}},
    // The colour table cut short: the input/output error of its reading.
    {"ShortColourTable",
     "confcouleur",
     Damage::Bytes,
     QByteArray(10, '\x40'),
     {QStringLiteral("Read beyond end of file")}},
    // Longer than its records: what follows them is not read.
    {"LongAverage", "confmoyenne", Damage::Bytes, QByteArray("\x05\x01\x02\x03", 4), {}},
    {"LongColourTable", "confcouleur", Damage::Bytes, QByteArray(64, '\x40'), {}},
    // Random bytes: a value no choice offers gives way to the choice shown;
    // a text is the text up to its first line end.
    {"RandomMaxDiffWindSpeed", "confecartvvent", Damage::Bytes, randomBytes(7, 16), {}},
    {"RandomSpeedRange", "confrangesw", Damage::Bytes, randomBytes(11, 40), {}},
    {"RandomPortSpeed", "confvportgps.por", Damage::Bytes, randomBytes(13, 24), {}},
    // A folder in the file's place counts as a missing file.
    {"FolderForExportType", "conftype", Damage::Folder, {}, {}},
    {"FolderForPercent", "confkpourcent", Damage::Folder, {}, {}},
    // No port name read: the first activation says there is no port.
    {"FolderForPortName", "confportgps.por", Damage::Folder, {}, {QStringLiteral("No port COM !")}},
    // A file that cannot be read counts as missing, without a word.
    {"UnreadableHigherOnly", "confknew", Damage::Unreadable, {}, {}},
    {"UnreadableCopyFolder", "confrecup", Damage::Unreadable, {}, {}},
};

// What a folder holds: each file's bytes and permissions, each folder.
std::map<QString, QByteArray> contents(const QString &folder)
{
    std::map<QString, QByteArray> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(folder.size());
        if (name == QLatin1String("venliro")) // copied in by the start
            continue;
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        const QByteArray mode = QByteArray::number(st.st_mode, 8) + ' ';
        if (S_ISDIR(st.st_mode)) {
            found[name] = mode + "<folder>";
        } else {
            // Read as the owner: the test may run without the right to read.
            QFile f(path);
            const bool readable = (st.st_mode & S_IRUSR) || ::geteuid() == 0;
            found[name] = mode + (readable && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unread>"));
        }
    }
    return found;
}

std::string differences(const std::map<QString, QByteArray> &before, const std::map<QString, QByteArray> &after)
{
    std::string out;
    for (const auto &[name, bytes] : before) {
        const auto it = after.find(name);
        if (it == after.end())
            out += "gone: " + name.toStdString() + "\n";
        else if (it->second != bytes)
            out += "changed: " + name.toStdString() + "\n";
    }
    for (const auto &[name, bytes] : after)
        if (!before.count(name))
            out += "new: " + name.toStdString() + "\n";
    return out;
}

// The caption of the program's message boxes.
const QString boxCaption = QStringLiteral("Venliro");

class DamagedStart : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedStart, EveryBoxLeftOpenSixSecondsThenTheProgramRunsHavingSaidWhatItsRulesSay)
{
    const Row &row = GetParam();
    // Permission bits do not stop the system's administrator from reading:
    // the program then runs without the capabilities that let it.
    QStringList wrapper;
    if (row.damage == Damage::Unreadable && ::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv: a file cannot be made unreadable";
        wrapper = {setpriv, QStringLiteral("--bounding-set"), QStringLiteral("-dac_override,-dac_read_search")};
        QProcess probe;
        probe.start(setpriv, wrapper.mid(1) << QStringLiteral("true"));
        if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
            GTEST_SKIP() << "setpriv cannot drop the capabilities here";
    }

    Desktop desktop;
    if (!desktop.ok())
        GTEST_SKIP() << desktop.why().toStdString();
    RunningProgram program(desktop);
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());

    // An ordinary start that shows no box: a boat, its polar, a port that
    // opens, a speed and a wind sentence, a colour table.
    const QString folder = program.folder();
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {1, 1, 1, 0, 1};
    settings.maxSpeedDiff = 3; // not the first start's values, which a damaged file takes
    settings.average = 5;
    testenv::writeSettings(folder, settings);
    {
        QFile colours(folder + QStringLiteral("config/confcouleur"));
        ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
        colours.write(randomBytes(3, 60));
        QFile polar(folder + QStringLiteral("polaires/Aurora.pl"));
        ASSERT_TRUE(polar.open(QIODevice::WriteOnly));
        polar.write(testenv::polarFile({{{3, 3}, "6.8"}}));
    }
    const QString damaged = folder + QStringLiteral("config/") + QLatin1String(row.file);
    ASSERT_TRUE(QFile::remove(damaged) || !QFile::exists(damaged));
    switch (row.damage) {
    case Damage::Empty:
    case Damage::Bytes: {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(row.bytes);
        break;
    }
    case Damage::Folder:
        ASSERT_TRUE(QDir().mkpath(damaged));
        break;
    case Damage::Unreadable: {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Read all the same, the copy folder would receive the export at
        // the end.
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("copies")));
        f.write(row.file == QByteArray("confknew") ? QByteArray(1, '\x01')
                                                   : (folder + QStringLiteral("copies\r\n")).toLocal8Bit());
        f.close();
        ASSERT_EQ(::chmod(QFile::encodeName(damaged).constData(), 0), 0);
        break;
    }
    }
    const std::map<QString, QByteArray> before = contents(folder);

    ASSERT_TRUE(program.start(wrapper)) << program.process().errorString().toStdString();
    const auto picture = [&](const char *what) {
        const QString path = QDir::temp().filePath(
            QStringLiteral("venliro-damaged-%1-%2.png").arg(QLatin1String(row.name), QLatin1String(what)));
        desktop.screenshot(path);
        return "screen: " + path.toStdString() + "\nprogram output:\n" + program.output().toStdString();
    };

    // Each box stays open six seconds, then is answered; the start is over
    // once the main window is there and no box came for three seconds.
    QStringList said;
    QElapsedTimer quiet;
    quiet.start();
    std::optional<WindowId> main;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 90000) {
        ASSERT_EQ(program.process().state(), QProcess::Running) << "the program ended\n" << picture("ended");
        if (const auto box = desktop.findWindow(boxCaption)) {
            QTest::qWait(6000);
            ASSERT_EQ(program.process().state(), QProcess::Running) << "the program ended under its box\n"
                                                                    << picture("under-box");
            desktop.key(*box, QStringLiteral("ctrl+c"));
            const QString copied = desktop.run(QStringLiteral(VENLIRO_CLIPBOARD), {});
            ASSERT_TRUE(copied.startsWith(boxCaption + QLatin1Char('\n'))) << copied.toStdString() << picture("box");
            said << copied.mid(boxCaption.size() + 1);
            desktop.key(*box, QStringLiteral("Return"));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const QList<WindowId> windows = desktop.stacking();
                    return !windows.contains(*box);
                },
                5000))
                << picture("box-stays");
            quiet.restart();
            continue;
        }
        if (!main)
            main = desktop.findWindow(QStringLiteral("Polar of Aurora Full auto"));
        if (main && quiet.elapsed() > 3000)
            break;
        QTest::qWait(100);
    }
    ASSERT_TRUE(main) << "no main window\n" << picture("no-main");

    QStringList expected;
    for (const QString &box : row.boxes)
        expected << (box.contains(QLatin1String("%1")) ? box.arg(QDir::toNativeSeparators(damaged)) : box);
    EXPECT_EQ(said.join(QStringLiteral("\n")).toStdString(), expected.join(QStringLiteral("\n")).toStdString())
        << picture("said");

    // It runs: its timers keep ticking, and the port it names is open.
    QTest::qWait(2000);
    ASSERT_EQ(program.process().state(), QProcess::Running) << picture("after");
    EXPECT_FALSE(desktop.findWindow(boxCaption)) << picture("late-box");
    if (row.file != QByteArray("confportgps.por")) {
        EXPECT_TRUE(testenv::portConfigured(pty)) << "the port was not opened";
    }
    // Its first activation loads the boat's polar and saves it, which
    // writes the polar's export; nothing else is written.
    const auto withoutWritten = [](std::map<QString, QByteArray> files, bool closed) {
        std::erase_if(files, [&](const auto &entry) {
            return entry.first.endsWith(QLatin1String("/Aurora.pol")) ||
                   (closed && entry.first == QLatin1String("config/confcouleur"));
        });
        return files;
    };
    const std::string changed = differences(withoutWritten(before, false), withoutWritten(contents(folder), false));
    EXPECT_TRUE(changed.empty()) << changed;

    // Ended by the system, it saves its colours and its polar, and nothing
    // else.
    program.process().terminate();
    ASSERT_TRUE(program.process().waitForFinished(10000));
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0);
    const std::string written = differences(withoutWritten(before, true), withoutWritten(contents(folder), true));
    EXPECT_TRUE(written.empty()) << written;
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedStart, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
