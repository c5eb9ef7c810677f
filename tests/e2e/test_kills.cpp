// The real program killed (SIGKILL, as a power cut or a crash ends it) at
// random moments while it records a fast-changing stream, over and over on
// the same folder. A save either happened or did not: after every kill the
// polar file is whole and holds every cell of the last save that completed,
// each export has its type's shape and matches the polar it was written
// with, and the next start removes whatever temporary file a save that was
// cut off left behind.
//
// The saves are followed from outside with inotify: a save of the polar
// creates its temporary file beside it (named as testenv::temporarySuffix
// finds), the polar file is complete when it is renamed to its name, and
// the save ends when its export is. After the program is killed and reaped every event of
// its system calls is queued, so where each kill landed is known exactly.

#include "support/endtoend.h"
#include "support/pty.h"
#include "support/testenv.h"

#include "recorder/model/exports.h"
#include "recorder/model/polarfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

namespace {

using polarfile::Cells;

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::optional<QByteArray> readIfThere(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// The 200 cells of a polar file, or nullopt when it is not 200 lines each
// ended by CR LF whose texts are empty or a boat speed.
std::optional<Cells> polarCells(const QByteArray &bytes)
{
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    if (lines.size() != polarfile::kCells)
        return std::nullopt;
    Cells cells;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r'))
                return std::nullopt;
            line.chop(1);
        }
        if (line.contains('\r'))
            return std::nullopt;
        bool ok = line.isEmpty();
        if (!ok) {
            const double v = line.toDouble(&ok);
            ok = ok && v > 0 && v < 100;
        }
        if (!ok)
            return std::nullopt;
        cells[static_cast<std::size_t>(i)] = QString::fromLatin1(line);
    }
    return cells;
}

// The cells an export was written from, read back from its fields; nullopt
// when its fields are not where its type puts them.
std::optional<Cells> exportFields(int type, const QByteArray &bytes)
{
    Cells cells;
    const auto put = [&](int col, int row, const QByteArray &text) {
        cells[static_cast<std::size_t>(polarfile::index(col, row))] = QString::fromLatin1(text);
    };
    if (type == 0) {
        // One line per wind speed: "4 24 s 32 s ... 176 s" LF CR CR LF.
        qsizetype at = 0;
        for (int c = 1; c <= polarfile::kColumns; ++c) {
            const qsizetype end = bytes.indexOf("\n\r\r\n", at);
            if (end < 0)
                return std::nullopt;
            const QList<QByteArray> parts = bytes.mid(at, end - at).split(' ');
            if (parts.size() != 1 + 2 * polarfile::kRows)
                return std::nullopt;
            for (int r = 1; r <= polarfile::kRows; ++r)
                put(c, r, parts[2 * r]);
            at = end + 4;
        }
        return at == bytes.size() ? std::optional<Cells>(cells) : std::nullopt;
    }
    // MaxSea: a heading and 20 rows; qtVlm: a heading, the angle 0 and 20.
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    const int first = type == 1 ? 1 : 2;
    if (lines.size() != first + polarfile::kRows)
        return std::nullopt;
    for (int r = 1; r <= polarfile::kRows; ++r) {
        QByteArray line = lines[first + r - 1];
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2 + polarfile::kColumns)
            return std::nullopt;
        for (int c = 1; c <= polarfile::kColumns; ++c)
            put(c, r, fields[1 + c]);
    }
    return cells;
}

QByteArray exportOf(int type, const Cells &cells)
{
    return exports::octets(*exports::lignes(type, cells));
}

// The cells of a whole export of that type: its bytes are exactly those its
// type writes for the cells its fields hold.
std::optional<Cells> exportCells(int type, const QByteArray &bytes)
{
    const std::optional<Cells> cells = exportFields(type, bytes);
    if (!cells || exportOf(type, *cells) != bytes)
        return std::nullopt;
    return cells;
}

int differingCells(const Cells &a, const Cells &b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

QString cellsText(const Cells &cells)
{
    QStringList out;
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            if (const QString &t = cells[static_cast<std::size_t>(polarfile::index(c, r))]; !t.isEmpty())
                out << QStringLiteral("(%1,%2)=%3").arg(c).arg(r).arg(t);
    return out.join(QLatin1Char(' '));
}

const std::array<const char *, 3> exportFolders = {"polaires/ocpn/", "polaires/maxs/", "polaires/qtv/"};

// Where a save stands, as the events of the program's system calls show it.
enum class Phase { Outside, PolarFile, Export };

// A temporary file of a save of target: its name, then the suffix of a
// temporary (with another random part).
bool isTemporary(const QString &name, const QString &target)
{
    static const QString suffix = testenv::temporarySuffix();
    constexpr qsizetype kRandom = 6;
    return !suffix.isEmpty() && name.size() == target.size() + suffix.size() && name.startsWith(target) &&
           QStringView(name).mid(target.size()).startsWith(QStringView(suffix).chopped(kRandom));
}

class SaveWatch {
public:
    SaveWatch(const QString &folder) : folder_(folder)
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const auto watch = [&](const QString &sub) {
            return ::inotify_add_watch(fd_, QFile::encodeName(folder + sub).constData(),
                                       IN_OPEN | IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        };
        polarWatch_ = watch(QStringLiteral("polaires/"));
        for (std::size_t t = 0; t < exportFolders.size(); ++t)
            exportWatch_[t] = watch(QLatin1String(exportFolders[t]));
    }
    ~SaveWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const
    {
        return fd_ >= 0 && polarWatch_ >= 0 &&
               std::all_of(exportWatch_.begin(), exportWatch_.end(), [](int w) { return w >= 0; });
    }
    int fd() const { return fd_; }

    // A new program: nothing of a save of the one before goes on.
    void newRun()
    {
        phase = Phase::Outside;
        savesStarted = polarSaves = exportSaves = temporariesWritten = 0;
    }

    // Reads the events queued; false on a lost event (queue overflow).
    // onPolarSaved runs when a save has completed the polar file.
    template <typename F> bool drain(F &&onPolarSaved)
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return n == 0 || errno == EAGAIN;
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW)
                    return false;
                if (e->len == 0)
                    continue;
                const QString name = QFile::decodeName(e->name);
                if (e->mask & IN_CLOSE_WRITE && (isTemporary(name, target_ + QStringLiteral(".pl")) ||
                                                 isTemporary(name, target_ + QStringLiteral(".pol"))))
                    ++temporariesWritten;
                if (e->wd == polarWatch_) {
                    const QString polar = target_ + QStringLiteral(".pl");
                    // A save writes a temporary file, or the file itself.
                    const bool begins = ((e->mask & (IN_OPEN | IN_CREATE | IN_MODIFY)) && isTemporary(name, polar)) ||
                                        ((e->mask & IN_MODIFY) && name == polar);
                    const bool ends = ((e->mask & (IN_MOVED_TO | IN_CREATE)) && name == polar) ||
                                      ((e->mask & IN_CLOSE_WRITE) && name == polar);
                    if (ends) {
                        phase = Phase::Export;
                        ++polarSaves;
                        onPolarSaved();
                    } else if (begins && phase == Phase::Outside) {
                        phase = Phase::PolarFile;
                        ++savesStarted;
                    }
                } else if ((e->mask & (IN_MOVED_TO | IN_CREATE | IN_CLOSE_WRITE)) &&
                           name == target_ + QStringLiteral(".pol")) {
                    phase = Phase::Outside;
                    ++exportSaves;
                }
            }
        }
    }

    Phase phase = Phase::Outside;
    // Saves begun, polar files and exports completed, temporary files
    // written whole (just before they replace their target).
    int savesStarted = 0, polarSaves = 0, exportSaves = 0, temporariesWritten = 0;

private:
    QString folder_;
    QString target_ = QStringLiteral("Aurora");
    int fd_ = -1;
    int polarWatch_ = -1;
    std::array<int, 3> exportWatch_{-1, -1, -1};
};

// A stream that changes at every sentence: apparent wind (MWV, relative)
// and the log's speed (VHW), ten pairs a second, from a seeded generator.
class ChangingStream {
public:
    explicit ChangingStream(std::uint32_t seed) : random_(seed) {}

    QByteArray next()
    {
        std::uniform_real_distribution<double> windSpeed(5.0, 38.0), windAngle(25.0, 335.0), boatSpeed(2.0, 12.9);
        return sentence(QStringLiteral("WIMWV,%1,R,%2,N,A")
                            .arg(windAngle(random_), 0, 'f', 1)
                            .arg(windSpeed(random_), 0, 'f', 1)) +
               sentence(QStringLiteral("VWVHW,246.0,T,247.0,M,%1,N,11.3,K")
                            .arg(boatSpeed(random_), 4, 'f', 1, QLatin1Char('0')));
    }

private:
    static QByteArray sentence(const QString &body)
    {
        const QByteArray b = body.toLatin1();
        unsigned char sum = 0;
        for (const char ch : b)
            sum ^= static_cast<unsigned char>(ch);
        return '$' + b + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
    }

    std::mt19937 random_;
};

// Files of the program's own folders that are not the files it keeps there
// (in config/, the settings files named).
QStringList leftovers(const QString &folder, const QStringList &settingsFiles)
{
    QStringList found;
    const auto look = [&](const QString &sub, const QStringList &kept) {
        for (const QString &name : QDir(folder + sub).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!kept.contains(name))
                found << sub + name;
    };
    look(QStringLiteral("polaires/"), {QStringLiteral("Aurora.pl"), QStringLiteral("Aurora.pl.backup")});
    for (const char *sub : exportFolders)
        look(QLatin1String(sub), {QStringLiteral("Aurora.pol")});
    look(QStringLiteral("config/"), settingsFiles);
    return found;
}

// A terminal starts in line mode; the program puts its port in raw mode
// when it opens it. Back to line mode before each start, so that the next
// program's opening can be seen.
void backToLineMode(const testenv::PseudoTerminal &pty)
{
    termios t{};
    if (::tcgetattr(pty.master, &t) == 0) {
        t.c_lflag |= ICANON;
        ::tcsetattr(pty.master, TCSANOW, &t);
    }
}

std::uint32_t seed()
{
    if (const char *s = std::getenv("VENLIRO_KILL_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    return std::random_device{}();
}

} // namespace

TEST(Program, SavesStayWholeWhenTheProgramIsKilledAtAnyMoment)
{
    const std::uint32_t runSeed = seed();
    std::mt19937 random(runSeed);
    SCOPED_TRACE("VENLIRO_KILL_SEED=" + std::to_string(runSeed));

    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    ::fcntl(pty.master, F_SETFL, ::fcntl(pty.master, F_GETFL) | O_NONBLOCK);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("Venliro")) + QLatin1Char('/');
    ASSERT_TRUE(testenv::makeDataFolders(folder));
    const QString program = folder + QStringLiteral("venliro");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VENLIRO_PROGRAM), program));

    // Every recorder tick writes a point: one sample per average, the whole
    // new value, the widest deviations, every point kept.
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {0, 1, 1, 0, 0}; // MWV and VHW
    settings.wind = 1;                    // apparent wind
    settings.boatSpeed = 0;               // the log
    settings.average = 1;
    settings.percent = 100;
    settings.maxSpeedDiff = settings.maxWindSpeedDiff = settings.maxWindAngleDiff = 10;
    settings.higherOnly = 0;
    testenv::writeSettings(folder, settings);
    const QStringList settingsFiles = QDir(folder + QStringLiteral("config")).entryList(QDir::Files)
                                      << QStringLiteral("confcouleur");
    const QString polar = folder + QStringLiteral("polaires/Aurora.pl");
    const QString typeFile = folder + QStringLiteral("config/conftype");
    // The user's own copy, named as a temporary file of another program
    // could be: every start leaves it.
    const QString backup = polar + QStringLiteral(".backup");
    {
        QFile f(backup);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's");
    }
    {
        QFile f(polar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testenv::polarFile({{{3, 3}, "6.8"}, {{5, 10}, "7.3"}}));
    }

    SaveWatch watch(folder);
    ASSERT_TRUE(watch.ok()) << "inotify: " << std::strerror(errno);
    ChangingStream stream(runSeed);

    // The last whole polar seen and the count of polar saves when it was
    // read: it may be a later one than that count says, never an earlier.
    Cells reference = *polarCells(readFile(polar));
    int referenceSaves = 0;
    std::optional<QByteArray> badPolar;
    const auto onPolarSaved = [&] {
        const QByteArray bytes = readFile(polar);
        if (const auto cells = polarCells(bytes)) {
            reference = *cells;
            referenceSaves = watch.polarSaves;
        } else if (!badPolar) {
            badPolar = bytes;
        }
    };
    std::array<std::optional<QByteArray>, 3> lastExport;

    QElapsedTimer feedClock;
    qint64 nextFeed = 0;
    bool feeding = false;
    bool lost = false;
    // Runs the stream and follows the saves until done() or the time is up;
    // done() at the end.
    const auto pumpUntil = [&](auto &&done, qint64 timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && !lost && clock.elapsed() <= timeoutMs) {
            if (feeding && feedClock.elapsed() >= nextFeed) {
                const QByteArray bytes = stream.next();
                [[maybe_unused]] const ssize_t n = ::write(pty.master, bytes.constData(), std::size_t(bytes.size()));
                nextFeed += 100;
            }
            pollfd p{watch.fd(), POLLIN, 0};
            ::poll(&p, 1, 1);
            lost = !watch.drain(onPolarSaved);
        }
        return done();
    };
    const auto pumpFor = [&](qint64 ms) { pumpUntil([] { return false; }, ms); };

    int kills = 0, insidePolarFile = 0, insideExport = 0, leftBehind = 0, totalSaves = 0;
    QElapsedTimer testClock;
    testClock.start();
    for (int run = 0;; ++run) {
        const bool last =
            kills >= 60 || testClock.elapsed() > 60000 || (kills >= 30 && insidePolarFile + insideExport >= 8);
        const int type = run % 3;
        {
            QFile f(typeFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1, char(type)));
        }
        const std::map<QString, QByteArray> settingsBefore = [&] {
            std::map<QString, QByteArray> m;
            for (const QString &n : QDir(folder + QStringLiteral("config")).entryList(QDir::Files))
                m[n] = readFile(folder + QStringLiteral("config/") + n);
            return m;
        }();
        backToLineMode(pty);
        ASSERT_TRUE(watch.drain(onPolarSaved));
        watch.newRun();
        // What cut-off saves of the runs before left, for this start to remove.
        const QStringList leftBefore = leftovers(folder, settingsFiles);
        referenceSaves = 0;
        feeding = false;

        QProcess venliro;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        venliro.setProcessEnvironment(env);
        venliro.setWorkingDirectory(root.path());
        venliro.setStandardOutputFile(root.filePath(QStringLiteral("output.txt")));
        venliro.setStandardErrorFile(root.filePath(QStringLiteral("output.txt")), QIODevice::Append);
        venliro.start(program, {});
        ASSERT_TRUE(venliro.waitForStarted(10000)) << venliro.errorString().toStdString();
        const auto output = [&] {
            return "program output:\n" + readFile(root.filePath(QStringLiteral("output.txt"))).toStdString();
        };

        // One start in six is killed while it starts; the others once their
        // port is open: at a random moment of their recording, a little
        // after a save has begun, or as soon as a save has written its
        // temporary file.
        const int kind = last ? -1 : std::uniform_int_distribution<int>(0, 5)(random);
        if (kind == 0) {
            const int ms = std::uniform_int_distribution<int>(0, 600)(random);
            pumpFor(ms);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return testenv::portConfigured(pty); }, 30000)) << "the port was not opened\n"
                                                                                        << output();
            // The start has removed what cut-off saves left; no save runs
            // yet, as no sentence has come.
            const QStringList left = leftovers(folder, settingsFiles);
            ASSERT_TRUE(left.isEmpty()) << "left after the start: " << left.join(QStringLiteral(", ")).toStdString();
            feeding = true;
            feedClock.start();
            nextFeed = 0;
            if (kind == -1) {
                // The end: the program still records, and is ended cleanly.
                ASSERT_TRUE(pumpUntil([&] { return watch.exportSaves >= 2; }, 30000)) << output();
            } else if (kind <= 2) {
                const int ms = std::uniform_int_distribution<int>(0, 3000)(random);
                pumpFor(ms);
            } else if (kind == 5) {
                // Right when a temporary file is written, before it replaces
                // its target.
                const int written = std::uniform_int_distribution<int>(1, 3)(random);
                ASSERT_TRUE(pumpUntil(
                    [&] { return watch.temporariesWritten >= written || watch.savesStarted > written + 2; }, 30000))
                    << "no save began\n"
                    << output();
            } else {
                const int saves = std::uniform_int_distribution<int>(1, 3)(random);
                ASSERT_TRUE(pumpUntil([&] { return watch.savesStarted >= saves; }, 30000)) << "no save began\n"
                                                                                           << output();
                const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random));
                const auto until = std::chrono::steady_clock::now() + delay;
                while (std::chrono::steady_clock::now() < until) {
                }
            }
        }
        if (kind == -1) {
            venliro.terminate();
            ASSERT_TRUE(venliro.waitForFinished(10000));
            EXPECT_EQ(venliro.exitStatus(), QProcess::NormalExit) << output();
            EXPECT_EQ(venliro.exitCode(), 0) << output();
        } else {
            ::kill(static_cast<pid_t>(venliro.processId()), SIGKILL);
            ASSERT_TRUE(venliro.waitForFinished(10000));
            ++kills;
        }
        feeding = false;
        // Every event of the program's calls is queued once it is reaped.
        ASSERT_TRUE(watch.drain(onPolarSaved) && !lost) << "inotify lost events";
        ASSERT_FALSE(badPolar) << "a polar file read while recording is not whole:\n" << badPolar->toStdString();
        totalSaves += watch.polarSaves;
        const Phase at = watch.phase;
        if (kind != -1) {
            insidePolarFile += at == Phase::PolarFile ? 1 : 0;
            insideExport += at == Phase::Export ? 1 : 0;
        }
        const std::string where = "run " + std::to_string(run) + " (kind " + std::to_string(kind) + ", " +
                                  std::to_string(watch.polarSaves) + " saves, killed " +
                                  (at == Phase::Outside     ? "outside a save"
                                   : at == Phase::PolarFile ? "while writing the polar file"
                                                            : "between the polar file and its export") +
                                  ")";

        // The polar file: whole, and the last completed save's.
        const QByteArray bytes = readFile(polar);
        const std::optional<Cells> now = polarCells(bytes);
        ASSERT_TRUE(now) << where << ": the polar file is not whole:\n" << bytes.toStdString();
        const int newer = watch.polarSaves - referenceSaves;
        const int changed = differingCells(reference, *now);
        EXPECT_LE(changed, newer) << where << ": cells recorded before the last save were lost\nbefore: "
                                  << cellsText(reference).toStdString() << "\nafter: " << cellsText(*now).toStdString();
        for (std::size_t i = 0; i < now->size(); ++i)
            ASSERT_FALSE(!reference[i].isEmpty() && (*now)[i].isEmpty())
                << where << ": a recorded cell was emptied, line " << i + 1;

        // The exports: each of its type's shape; the one of this run's type
        // is the polar's, or the one before when the kill came between them.
        for (int t = 0; t < 3; ++t) {
            const QString path = folder + QLatin1String(exportFolders[std::size_t(t)]) + QStringLiteral("Aurora.pol");
            const std::optional<QByteArray> exported = readIfThere(path);
            if (!exported) {
                EXPECT_FALSE(lastExport[std::size_t(t)]) << where << ": the export went away: " << path.toStdString();
                continue;
            }
            const std::optional<Cells> cells = exportCells(t, *exported);
            ASSERT_TRUE(cells) << where << ": the export of type " << t << " is not whole:\n"
                               << exported->toStdString();
            if (t == type && (watch.exportSaves > 0 || at == Phase::Export)) {
                const Cells expected = *exportFields(t, exportOf(t, *now));
                if (at == Phase::Export)
                    EXPECT_LE(differingCells(*cells, expected), 1) << where << ": " << exported->toStdString();
                else
                    EXPECT_EQ(exported->toStdString(), exportOf(t, *now).toStdString()) << where;
            } else {
                EXPECT_EQ(exported, lastExport[std::size_t(t)]) << where << ": an export of another type was written";
            }
            lastExport[std::size_t(t)] = exported;
        }

        // A temporary file stays only where a save was cut off; the next
        // start removes it.
        // A start killed before its clean-up leaves what was there before.
        QStringList left = leftovers(folder, settingsFiles);
        if (kind == 0)
            left.removeIf([&](const QString &name) { return leftBefore.contains(name); });
        if (!left.isEmpty()) {
            ++leftBehind;
            EXPECT_NE(at, Phase::Outside)
                << where << ": left outside a save: " << left.join(QStringLiteral(", ")).toStdString();
        }
        // Recording writes no setting.
        std::map<QString, QByteArray> settingsAfter;
        for (const QString &n : QDir(folder + QStringLiteral("config")).entryList(QDir::Files))
            settingsAfter[n] = readFile(folder + QStringLiteral("config/") + n);
        if (kind == -1)
            settingsAfter.erase(QStringLiteral("confcouleur")); // the closing saves the colours
        EXPECT_EQ(settingsAfter, settingsBefore) << where;
        EXPECT_EQ(readFile(backup), QByteArray("the user's")) << where;

        reference = *now;
        if (kind == -1 || HasFatalFailure())
            break;
    }
    ASSERT_FALSE(HasFailure());

    std::cout << "[ kills    ] " << kills << " kills, " << insidePolarFile + insideExport << " inside a save ("
              << insidePolarFile << " writing the polar file, " << insideExport
              << " between the polar file and its export), " << leftBehind << " left a temporary file, " << totalSaves
              << " saves completed" << std::endl;
    RecordProperty("kills", kills);
    RecordProperty("killsInsideASave", insidePolarFile + insideExport);
    EXPECT_GE(kills, 10);
    EXPECT_GE(insidePolarFile + insideExport, 1) << "no kill landed inside a save";
}
