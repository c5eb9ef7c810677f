// The program itself, started as a user starts it: copied into a folder of
// its own with its settings, its boat and its polar beside it, fed a
// recorded instrument stream on a pseudo-terminal, and ended by the system
// (SIGTERM, as a shutdown ends it). What it leaves on disk is checked.

#include "support/endtoend.h"
#include "support/pty.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder, by name.
std::map<QString, QByteArray> filesOf(const QString &folder)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files[name] = readFile(folder + QLatin1Char('/') + name);
    return files;
}

} // namespace

TEST(Program, RecordsAStreamAndSavesWhenTheSystemEndsIt)
{
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The program's data lives beside the program file, wherever it is
    // started from.
    const QString folder = root.filePath(QStringLiteral("Venliro"));
    const QString copies = root.filePath(QStringLiteral("For the chart plotter"));
    ASSERT_TRUE(testenv::makeDataFolders(folder + QLatin1Char('/')));
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString program = folder + QStringLiteral("/venliro");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VENLIRO_PROGRAM), program));

    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {1, 1, 1, 0, 1}; // RMC, MWV, VHW and HDG; not VWR
    settings.wind = 1;                    // apparent wind
    settings.boatSpeed = 0;               // the log
    settings.average = 1;
    settings.exportType = 2; // qtVlm
    settings.copyFolder = copies;
    testenv::writeSettings(folder, settings);
    // A faster point in the cell of the stream's apparent wind (12 knots,
    // 40 degrees) is replaced: the program records every new point.
    const QString polar = folder + QStringLiteral("/polaires/Aurora.pl");
    {
        QFile f(polar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testenv::polarFile({{{3, 3}, "6.8"}, {{5, 10}, "7.3"}}));
    }
    const std::map<QString, QByteArray> settingsFiles = filesOf(folder + QStringLiteral("/config"));

    QProcess venliro;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    venliro.setProcessEnvironment(env);
    venliro.setWorkingDirectory(root.path());
    venliro.setProcessChannelMode(QProcess::MergedChannels);
    venliro.start(program, {});
    ASSERT_TRUE(venliro.waitForStarted(10000)) << venliro.errorString().toStdString();
    const auto output = [&] { return "program output:\n" + venliro.readAll().toStdString(); };

    // Its first activation opens the port named in its settings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return testenv::portConfigured(pty); }, 10000)) << output();
    testenv::InstrumentFeed feed(pty, testenv::recording());
    feed.start();

    // The log's speed, in the cell of the apparent wind (320 folded to 40).
    const testenv::Cells recorded = {{{3, 3}, "6.1"}, {{5, 10}, "7.3"}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(polar) == testenv::polarFile(recorded); }, 10000))
        << readFile(polar).toStdString() << output();
    feed.stop();

    venliro.terminate();
    ASSERT_TRUE(venliro.waitForFinished(10000)) << output();
    EXPECT_EQ(venliro.exitStatus(), QProcess::NormalExit) << output();
    EXPECT_EQ(venliro.exitCode(), 0) << output();

    EXPECT_EQ(readFile(polar).toStdString(), testenv::polarFile(recorded).toStdString());
    const QByteArray exported = testenv::qtVlmExport(recorded);
    EXPECT_EQ(readFile(folder + QStringLiteral("/polaires/qtv/Aurora.pol")).toStdString(), exported.toStdString());
    EXPECT_EQ(readFile(copies + QStringLiteral("/Aurora.pol")).toStdString(), exported.toStdString());
    EXPECT_TRUE(QDir(folder + QStringLiteral("/polaires/ocpn")).isEmpty());
    EXPECT_TRUE(QDir(folder + QStringLiteral("/polaires/maxs")).isEmpty());
    // Its closing saved the colour table, and no setting was written.
    std::map<QString, QByteArray> after = filesOf(folder + QStringLiteral("/config"));
    EXPECT_EQ(after[QStringLiteral("confcouleur")].size(), 60)
        << "the colour table is saved by the main window's closing";
    after.erase(QStringLiteral("confcouleur"));
    EXPECT_EQ(after, settingsFiles);
}
