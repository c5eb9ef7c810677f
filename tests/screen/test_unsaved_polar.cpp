// The real program, run without the administrator's right to write where
// permissions forbid it, recording while its polar cannot be saved: a
// write-protected polar file, a write-protected polar folder, a full disk.
// Every point recorded meanwhile must be kept, and written by the first
// save that succeeds once the polar can be saved again.

#include "support/desktop.h"
#include "support/endtoend.h"
#include "support/pty.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using screenenv::Desktop;
using screenenv::RunningProgram;
using screenenv::WindowId;

const QString boxCaption = QStringLiteral("Venliro");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tiny file system mounted over a folder, holding what the folder held;
// one more file fills it up.
class FullDisk {
public:
    explicit FullDisk(const QString &folder) : folder_(folder)
    {
        QTemporaryDir keep;
        const QStringList names = QDir(folder).entryList(QDir::Files);
        for (const QString &n : names)
            QFile::copy(folder + n, keep.filePath(n));
        if (!keep.isValid() || QProcess::execute(QStringLiteral("mount"),
                                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                  QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
            return;
        mounted_ = true;
        for (const QString &n : names)
            QFile::copy(keep.filePath(n), folder + n);
        for (const char *d : {"ocpn", "maxs", "qtv"})
            QDir(folder).mkdir(QLatin1String(d));
    }
    ~FullDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    bool ok() const { return mounted_; }
    void fill() const
    {
        QFile filler(folder_ + QStringLiteral("filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
    }
    void makeRoom() const { QFile::remove(folder_ + QStringLiteral("filler")); }

private:
    QString folder_;
    bool mounted_ = false;
};

enum class Damage { ReadOnlyFile, ReadOnlyFolder, FullDisk };

struct Row {
    const char *name;
    Damage damage;
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

class UnsavedPolar : public ::testing::TestWithParam<Row> {};

TEST_P(UnsavedPolar, PointsRecordedMeanwhileAreKeptAndWrittenByTheNextSaveThatSucceeds)
{
    const Row &row = GetParam();
    // Permission bits do not stop the system's administrator: the program
    // then runs without the capabilities that let it write anyway.
    QStringList wrapper;
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv";
        wrapper = {setpriv, QStringLiteral("--bounding-set"), QStringLiteral("-dac_override,-dac_read_search")};
        QProcess probe;
        probe.start(setpriv, wrapper.mid(1) << QStringLiteral("true"));
        if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
            GTEST_SKIP() << "setpriv cannot drop the capabilities here";
    }

    Desktop desktop;
    NEED_DESKTOP(desktop);
    RunningProgram program(desktop);
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());

    const QString folder = program.folder();
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.portSpeed = QStringLiteral("38400");
    settings.sentences = {1, 1, 1, 0, 1};
    settings.wind = 1; // apparent wind
    settings.boatSpeed = 1;
    settings.average = 1;
    testenv::writeSettings(folder, settings);
    const QString polaires = folder + QStringLiteral("polaires/");
    const QString polar = polaires + QStringLiteral("Aurora.pl");
    {
        QFile f(polar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testenv::polarFile({{{5, 10}, "7.3"}}));
    }

    std::optional<FullDisk> disk;
    std::function<void()> mend;
    QString box;
    switch (row.damage) {
    case Damage::ReadOnlyFile:
        ASSERT_EQ(::chmod(QFile::encodeName(polar).constData(), 0444), 0);
        mend = [&] { ::chmod(QFile::encodeName(polar).constData(), 0644); };
        box = QStringLiteral("The polar %1 cannot be saved: Permission denied").arg(polar);
        break;
    case Damage::ReadOnlyFolder:
        ASSERT_EQ(::chmod(QFile::encodeName(polaires).constData(), 0555), 0);
        mend = [&] { ::chmod(QFile::encodeName(polaires).constData(), 0755); };
        box = QStringLiteral("The polar %1 cannot be saved: Permission denied").arg(polar);
        break;
    case Damage::FullDisk:
        disk.emplace(polaires);
        if (!disk->ok())
            GTEST_SKIP() << "no file system can be mounted here";
        mend = [&] { disk->makeRoom(); };
        box = QStringLiteral("I/O error: disk full");
        break;
    }

    ASSERT_TRUE(program.start(wrapper)) << program.process().errorString().toStdString();
    const auto picture = [&](const char *what) {
        const QString path = QDir::temp().filePath(
            QStringLiteral("venliro-unsaved-%1-%2.png").arg(QLatin1String(row.name), QLatin1String(what)));
        desktop.screenshot(path);
        return "screen: " + path.toStdString() + "\nprogram output:\n" + program.output().toStdString();
    };
    // Answers each box as a user would, for a while or until done.
    QStringList said;
    const auto watch = [&](int ms, const std::function<bool()> &done) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !done()) {
            if (program.process().state() != QProcess::Running)
                return false;
            if (const auto b = desktop.findWindow(boxCaption)) {
                desktop.key(*b, QStringLiteral("ctrl+c"));
                const QString copied = desktop.run(QStringLiteral(VENLIRO_CLIPBOARD), {});
                said << copied.mid(boxCaption.size() + 1);
                desktop.key(*b, QStringLiteral("Return"));
                if (!QTest::qWaitFor([&] { return !desktop.stacking().contains(*b); }, 5000))
                    return false;
            }
            QTest::qWait(100);
        }
        return done();
    };
    const auto never = [] { return false; };
    const auto windows = [&] {
        QStringList titles;
        for (const WindowId w : desktop.stacking())
            titles << desktop.title(w);
        return "windows: " + titles.join(QStringLiteral(" | ")).toStdString() +
               "\nboxes: " + said.join(QStringLiteral(" | ")).toStdString() + "\n";
    };
    ASSERT_TRUE(watch(20000, [&] { return testenv::portConfigured(pty); })) << windows() << picture("no-port");
    // A disk full at start would end the first activation before it opens
    // the port; here it fills up while the program records.
    if (disk)
        disk->fill();
    const auto play = [&](const testenv::Cycle &cycle, int ms, const std::function<bool()> &done) {
        const QByteArray second = testenv::tenCycles(cycle);
        testenv::InstrumentFeed feed(pty, second, static_cast<int>(second.size() / 10), 100);
        feed.start();
        return watch(ms, done);
    };

    // 12 knots at 40 degrees, then 16 knots at 88 degrees: two points
    // that cannot be saved.
    play({"6.1", "12.0", "40", {}}, 6000, never);
    play({"7.2", "16.0", "88", {}}, 6000, never);
    ASSERT_EQ(program.process().state(), QProcess::Running) << picture("ended");
    ASSERT_FALSE(said.isEmpty()) << picture("no-box");
    for (const QString &s : said)
        EXPECT_EQ(s.toStdString(), box.toStdString());
    if (row.damage != Damage::FullDisk) {
        EXPECT_EQ(said.size(), 1) << "one box until a save succeeds";
    }
    EXPECT_EQ(readFile(polar), testenv::polarFile({{{5, 10}, "7.3"}}));

    // Once the polar can be saved, the next point's save writes them all.
    mend();
    const testenv::Cells all = {{{3, 3}, "6.1"}, {{4, 9}, "7.2"}, {{5, 10}, "7.3"}};
    EXPECT_TRUE(play({"7.2", "16.0", "88", {}}, 10000, [&] { return readFile(polar) == testenv::polarFile(all); }))
        << readFile(polar).toStdString() << picture("after-mend");

    // Ended by the system, it saves the same.
    program.process().terminate();
    ASSERT_TRUE(program.process().waitForFinished(10000));
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_EQ(readFile(polar).toStdString(), testenv::polarFile(all).toStdString());
}

const Row rows[] = {
    {"ReadOnlyFile", Damage::ReadOnlyFile},
    {"ReadOnlyFolder", Damage::ReadOnlyFolder},
    {"FullDisk", Damage::FullDisk},
};

INSTANTIATE_TEST_SUITE_P(Recording, UnsavedPolar, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
