/*
 * Exercises tk::files on real files of a POSIX system: the Windows-1252 text conversion, reading
 * and writing, lookup that ignores case, listing, renaming and the removal of leftover temporary
 * files. Tests that touch the disk build a testenv::ProgramFolder, prepare it through env, act
 * through tk::files and then look at the result through env, stat or a folder listing. The listing
 * matters as much as the content, since it shows whether a write left something beside its target.
 * Small helpers lower the file size limit or unblock a pipe, so that failures can be provoked
 * without hanging or killing the test program.
 */
#include "toolkit/model/files.h"

#include "support/testenv.h"
#include "toolkit/model/errors.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files = tk::files;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Stops at the first NUL byte. Data that contains one is built with QByteArray and an explicit
// size instead.
QByteArray b(const char *bytes)
{
    return QByteArray(bytes);
}

// Returns the permission bits without the file type. 0 also stands for a path that stat cannot
// read, so it only proves something when compared with a mode other than 0.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on.
void chmodTo(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// All entries of a folder, to see that nothing appeared beside a file.
QStringList entriesOf(const QString &folder)
{
    return files::list(folder, QStringLiteral("*"));
}

// Runs call while a helper stands ready to unblock a read of the FIFO at
// path: if call opens the pipe and waits for a writer, the helper opens it
// for writing after a while, so the test fails instead of hanging.
template <typename Call> void withFifoGuard(const QString &path, Call call)
{
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread guard([&] {
        std::unique_lock lock(m);
        // Waiting on the condition, not just on the signal, keeps a call that ends before the
        // helper waits from being missed: done is already true then and the helper returns at
        // once.
        if (cv.wait_for(lock, std::chrono::seconds(2), [&] { return done; }))
            return;
        // The lock is released before the pipe is opened, because the main thread needs it to set
        // done once its read has been freed.
        lock.unlock();
        // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails at
        // once if nobody is reading; if somebody is, it frees them, and the close then gives them
        // the end of the file.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    call();
    {
        // done is changed under the mutex, so the helper cannot test it and go to sleep between
        // the change and the signal.
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    // A std::thread destroyed while still joinable ends the program, and the helper uses local
    // variables of this function.
    guard.join();
}

// Lowers the file size limit so that writes beyond it fail (EFBIG), as a
// full disk would; restores it on exit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        if (!ok_)
            return;
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which the code under test can report.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        // Only the soft limit goes down. The hard limit stays as it was, so the process may raise
        // the soft one again without special rights.
        lower.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // False when the limit could not be read or lowered. A test must then skip, as its writes
    // would succeed.
    bool ok() const { return ok_; }

private:
    // The limits found on entry, soft and hard, which the destructor puts back.
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
    bool ok_ = false;
};

} // namespace

TEST(Files, ProgramFolderEndsWithSlash)
{
    testenv::ProgramFolder env;
    EXPECT_EQ(files::programFolder(), env.path());

    // The program folder is shared by the whole process, so the test puts it back. A path given
    // without a slash at its end gets one.
    const QString previous = files::programFolder();
    files::setProgramFolder(QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(files::programFolder(), QStringLiteral("/tmp/elsewhere/"));
    files::setProgramFolder(previous);
}

TEST(Files, SafeFileNames)
{
    // Refused are both kinds of slash and the control characters, here TAB, LF, 0x1F, 0x7F and
    // NUL. Blanks, accents, several points and even an empty name are accepted. The NUL is
    // appended as a QChar because it would end a literal.
    const struct {
        QString name;
        bool safe;
    } cases[] = {
        {u("Aurora.pl"), true},
        {u(""), true},
        {u("Près du vent °.pl"), true},
        {u("ma.plume.pl"), true},
        {u("a/b"), false},
        {u("a\\b"), false},
        {u("tab\there"), false},
        {u("new\nline"), false},
        {QString(QChar(0x1F)), false},
        {QString(QChar(0x7F)), false},
        {QStringLiteral("x") + QChar(0), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::isSafeFileName(c.name), c.safe) << qPrintable(c.name);
}

TEST(Files, Windows1252Table)
{
    // Windows-1252 gives no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D. They become the control
    // characters of the same number, so that they can be written back unchanged.
    const struct {
        unsigned char byte;
        char16_t ch;
    } cases[] = {
        {0x41, u'A'},   {0x80, u'€'},   {0x81, 0x0081}, {0x82, u'‚'}, {0x8A, u'Š'}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, u'’'},   {0x96, u'–'}, {0x99, u'™'}, {0x9D, 0x009D},
        {0x9F, u'Ÿ'},   {0xA0, 0x00A0}, {0xB0, u'°'},   {0xE9, u'é'}, {0xFF, u'ÿ'},
    };
    for (const auto &c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(files::decode1252(byte), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(files::encode1252(QString(QChar(c.ch))), byte) << int(c.byte);
    }

    // All 256 byte values go there and back, which also proves that no two bytes decode to the
    // same character.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(files::encode1252(files::decode1252(all)), all);
}

TEST(Files, Windows1252Unmappable)
{
    // What the code page lacks becomes one "?" per character, even when the character takes two
    // UTF-16 units or is half of a pair. The literal with \xB0 is cut in two because the "C" after
    // it would be read as another hexadecimal digit.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u("12.5°C"), b("12.5\xB0"
                        "C")},
        {u("Ω"), b("?")},
        {QString(QChar(0x80)), b("?")}, // 0x80 is '€', not U+0080
        {u("a😀b"), b("a?b")},           // one character outside the BMP, one '?'
        {QString(QChar(0xD800)), b("?")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::encode1252(c.text), c.bytes) << qPrintable(c.text);
}

TEST(Files, ReadTextLinesSplitsLines)
{
    testenv::ProgramFolder env;
    // LF ends a line and CR is dropped wherever it stands, so "a\rb" reads as "ab". An LF at the
    // end of the file opens no further line: "a\n\n" is two lines, not three. An empty file gives
    // an empty list, which is not the same as a file that cannot be read.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {b(""), {}},
        {b("a"), {u("a")}},
        {b("a\n"), {u("a")}},
        {b("a\n\n"), {u("a"), u("")}},
        {b("\n"), {u("")}},
        {b("a\nb"), {u("a"), u("b")}},
        {b("a\r\nb\r\n"), {u("a"), u("b")}},
        {b("a\rb\n"), {u("ab")}},
        {b("a\r\r\nb\r"), {u("a"), u("b")}},
        {b("\xB0"
           "C\r\n\x80"),
         {u("°C"), u("€")}},
    };
    for (const auto &c : cases) {
        env.write(QStringLiteral("config/t.txt"), c.bytes);
        const auto lines = files::readTextLines(env.file(QStringLiteral("config/t.txt")));
        // ASSERT, not EXPECT: the next line reads the optional, which must not be empty.
        ASSERT_TRUE(lines.has_value()) << c.bytes.toStdString();
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

TEST(Files, WriteThenReadBack)
{
    testenv::ProgramFolder env;
    const QString path = env.file(QStringLiteral("polaires/Aurora.pl"));
    const QStringList lines{u("TWA\\TWS;6;8"), u("52°;5.1;6.0"), u(""), u("€ Œ")};

    ASSERT_TRUE(files::writeTextLines(path, lines));
    // Each line ends with CR LF, the last one too, and the text is stored as Windows-1252: the
    // euro sign is the single byte 0x80.
    EXPECT_EQ(env.read(QStringLiteral("polaires/Aurora.pl")), b("TWA\\TWS;6;8\r\n52\xB0;5.1;6.0\r\n\r\n\x80 \x8C\r\n"));
    EXPECT_EQ(files::readTextLines(path), lines);

    // No lines make a file of zero bytes, not a lone line end, and the longer content from before
    // is gone.
    ASSERT_TRUE(files::writeTextLines(path, {}));
    EXPECT_EQ(env.read(QStringLiteral("polaires/Aurora.pl")), QByteArray());

    // The size is given because the data starts with a NUL. writeBytes must leave the mixed line
    // ends as they are.
    const QByteArray raw("\0\x01\xFF\r\n\n", 6);
    ASSERT_TRUE(files::writeBytes(path, raw));
    EXPECT_EQ(env.read(QStringLiteral("polaires/Aurora.pl")), raw);
    // Three writes to the same target leave only that file beside the three folders, and no
    // temporary file.
    EXPECT_EQ(entriesOf(env.file(QStringLiteral("polaires"))),
              QStringList({u("Aurora.pl"), u("maxs"), u("ocpn"), u("qtv")}));
}

TEST(Files, ReplacingKeepsPermissionBits)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/colours.cfg"), "old");
    const QString path = env.file(QStringLiteral("config/colours.cfg"));
    // A mode that a newly created file would not get under the usual umask of 022, so a
    // replacement that forgets to carry the old bits over shows up.
    chmodTo(path, 0640);

    ASSERT_TRUE(files::writeBytes(path, "new"));
    EXPECT_EQ(env.read(QStringLiteral("config/colours.cfg")), b("new"));
    EXPECT_EQ(modeOf(path), mode_t(0640));
}

TEST(Files, WriteRefusedLeavesTargetAlone)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/locked.cfg"), "keep");
    chmodTo(env.file(QStringLiteral("config/locked.cfg")), 0444);
    env.mkdir(QStringLiteral("config/afolder"));

    // Four ways to be refused: a write-protected file, the same file in another spelling, a folder
    // in the target's place, and a parent folder that does not exist. Each gives false, not an
    // exception.
    const QString cases[] = {
        QStringLiteral("config/locked.cfg"),
        QStringLiteral("config/LOCKED.CFG"),
        QStringLiteral("config/afolder"),
        QStringLiteral("missing/new.cfg"),
    };
    for (const QString &rel : cases) {
        EXPECT_FALSE(files::writeTextLines(env.file(rel), {u("x")})) << qPrintable(rel);
        EXPECT_FALSE(files::writeBytes(env.file(rel), "x")) << qPrintable(rel);
    }
    EXPECT_EQ(env.read(QStringLiteral("config/locked.cfg")), b("keep"));
    // The refusal must not change the mode either, as it would if the file were unlocked for an
    // attempt.
    EXPECT_EQ(modeOf(env.file(QStringLiteral("config/locked.cfg"))), mode_t(0444));
    EXPECT_FALSE(files::isRegularFile(env.file(QStringLiteral("config/afolder"))));
    // A write does not create the folder it lacks.
    EXPECT_FALSE(env.exists(QStringLiteral("missing")));
    EXPECT_EQ(entriesOf(env.file(QStringLiteral("config"))), QStringList({u("afolder"), u("locked.cfg")}));
}

TEST(Files, RefusedWriteGivesTheSystemsReason)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/locked.cfg"), "keep");
    chmodTo(env.file(QStringLiteral("config/locked.cfg")), 0444);
    env.mkdir(QStringLiteral("config/afolder"));
    const struct {
        const char *path, *reason;
    } cases[] = {
        {"config/locked.cfg", "Permission denied"},
        {"config/afolder", "Is a directory"},
        {"missing/new.cfg", "No such file or directory"},
    };
    for (const auto &c : cases) {
        QString reason;
        // The optional third argument receives the system's own text for the error, without a path
        // or a prefix of the program.
        EXPECT_FALSE(files::writeBytes(env.file(QLatin1String(c.path)), "x", &reason)) << c.path;
        EXPECT_EQ(reason, QLatin1String(c.reason)) << c.path;
    }
}

TEST(Files, ExactWriteMakesItsOwnFileBesideAnotherSpelling)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("polaires/maxs/B sea.pol"), "B");
    // Match::Exact applies to the file name only. The folder is still found whatever its case, so
    // "POLAIRES" leads to polaires, while "b sea.pol" becomes a second file and does not replace
    // "B sea.pol".
    EXPECT_TRUE(
        files::writeBytes(env.file(QStringLiteral("POLAIRES/maxs/b sea.pol")), "b", nullptr, files::Match::Exact));
    EXPECT_EQ(env.read(QStringLiteral("polaires/maxs/B sea.pol")), b("B"));
    EXPECT_EQ(env.read(QStringLiteral("polaires/maxs/b sea.pol")), b("b"));
    EXPECT_TRUE(files::existsExactly(env.file(QStringLiteral("Polaires/maxs/b sea.pol"))));
    EXPECT_FALSE(files::existsExactly(env.file(QStringLiteral("polaires/maxs/b SEA.pol"))));
}

TEST(Files, OnlyTheTemporaryFilesOfKilledWritesAreRemoved)
{
    // The name a write gives its temporary file, as a kill leaves it.
    const QString temporary = testenv::temporarySuffix();
    // With an empty suffix, the first name in the table would be the same as the export that must
    // stay, and the cases would contradict each other.
    ASSERT_FALSE(temporary.isEmpty());
    testenv::ProgramFolder env;
    // A file goes only if its name ends with the suffix and the part before it matches a pattern
    // given by the caller. "notes.txt" with the suffix fails the second condition, and a name with
    // ".old" after the suffix fails the first.
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {u("Aurora.pol") + temporary, true}, // a complete export never put in place
        {u("b sea.pol") + temporary, true},  // names with blanks too
        {u(".pol") + temporary, true},       // the export of an empty name
        {u("Aurora.pol"), false},            // the export itself
        {u("notes.txt") + temporary, false}, // no target the program writes here
        // The user's own files, whatever they look like.
        {u("Aurora.pol.backup"), false},
        {u("Aurora.pol.190623"), false},
        {u("Other.pol.2024ok"), false},
        {u("Aurora.pol.sample"), false},
        {u("Aurora.pol.pyZRiO"), false},
        {u("Aurora.pol.bak"), false},
        {u(".Aurora.pol.abc123"), false},
        {u(".hidden"), false},
        {u("Aurora.pol") + temporary + u(".old"), false},
    };
    for (const auto &c : cases)
        env.write(u("polaires/maxs/") + c.name, "x");
    env.mkdir(u("polaires/maxs/Old.pol") + temporary); // a folder stays
    // Returns the names of the removed files without their folder, which is what the loop below
    // compares.
    const QStringList removed = files::removeWriteLeftovers(env.file(u("polaires/maxs/")), {QStringLiteral("*.pol")});
    for (const auto &c : cases) {
        EXPECT_EQ(env.exists(u("polaires/maxs/") + c.name), !c.removed) << qPrintable(c.name);
        EXPECT_EQ(removed.contains(c.name), c.removed) << qPrintable(c.name);
    }
    EXPECT_TRUE(env.exists(u("polaires/maxs/Old.pol") + temporary));
    // A folder that does not exist has nothing to remove and is no error.
    EXPECT_TRUE(files::removeWriteLeftovers(env.file(QStringLiteral("absent/")), {QStringLiteral("*")}).isEmpty());
}

TEST(Files, FailedWriteThrowsAndLeavesNoTemporaryFile)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/big.dat"), "old");
    const QString path = env.file(QStringLiteral("config/big.dat"));

    {
        // The limit holds for this block only: it is lifted again before the folder is inspected
        // below.
        FileSizeLimit limit(4096);
        if (!limit.ok())
            GTEST_SKIP() << "cannot lower the file size limit";
        // A write that was allowed to start and then fails throws, unlike a refused one, which
        // returns false. The try block is there to check the text as well: rfind from position 0
        // tests that it starts with the prefix.
        try {
            files::writeBytes(path, QByteArray(64 * 1024, 'x'));
            ADD_FAILURE() << "no IoError";
        } catch (const tk::IoError &e) {
            EXPECT_EQ(std::string(e.what()).rfind("I/O error: ", 0), 0u) << e.what();
        }
        // 2,000 lines of 10 characters and CR LF make 24,000 bytes, well over the 4,096 allowed.
        EXPECT_THROW(files::writeTextLines(path, QStringList(2000, u("0123456789"))), tk::IoError);
    }
    // The old content is complete, so the target is not touched until the new content has been
    // written in full.
    EXPECT_EQ(env.read(QStringLiteral("config/big.dat")), b("old"));
    EXPECT_EQ(entriesOf(env.file(QStringLiteral("config"))), QStringList({u("big.dat")}));
}

TEST(Files, NonRegularEntriesCannotBeOpened)
{
    testenv::ProgramFolder env;
    env.mkdir(QStringLiteral("config/sub.txt"));
    const QString fifo = env.file(QStringLiteral("config/pipe.txt"));
    // A FIFO with no writer blocks an ordinary open for reading, which is why each access below
    // runs under the guard.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    for (const QString &path : {env.file(QStringLiteral("config/sub.txt")), fifo}) {
        // The guard watches the pipe even when path is the folder. It simply ends when the calls
        // return in time.
        withFifoGuard(fifo, [&] {
            EXPECT_EQ(files::readTextLines(path), std::nullopt) << qPrintable(path);
            EXPECT_EQ(files::readRecordFile(path), std::nullopt) << qPrintable(path);
            EXPECT_FALSE(files::writeTextLines(path, {u("x")})) << qPrintable(path);
        });
        // Such an entry exists, but it is neither a regular file nor write-protected, and remove
        // leaves it in place.
        EXPECT_TRUE(files::exists(path));
        EXPECT_FALSE(files::isRegularFile(path));
        EXPECT_FALSE(files::isWriteProtected(path));
        EXPECT_FALSE(files::remove(path));
        EXPECT_TRUE(files::exists(path));
    }
    // A missing file gives the same empty result as one that is not regular, so the result alone
    // does not tell them apart.
    EXPECT_EQ(files::readTextLines(env.file(QStringLiteral("config/none.txt"))), std::nullopt);
}

TEST(Files, ResolveIgnoresCase)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("polaires/aurora.PL"), "a");
    env.write(QStringLiteral("polaires/twin.pl"), "lower");
    env.write(QStringLiteral("polaires/Twin.pl"), "upper");

    // Each part of the path is looked up by itself: first in its exact spelling, then as the first
    // entry by name that differs only in case. For "TWIN.PL" that is "Twin.pl", as "T" sorts
    // before "t". From the first part that is not found, the rest stays as asked, and a slash at
    // the end is kept.
    const struct {
        const char *asked;
        const char *found;
    } cases[] = {
        {"polaires/aurora.PL", "polaires/aurora.PL"},
        {"polaires/Aurora.pl", "polaires/aurora.PL"},
        {"POLAIRES/AURORA.PL", "polaires/aurora.PL"},
        {"Polaires/Ocpn", "polaires/ocpn"},
        {"Polaires/Ocpn/", "polaires/ocpn/"},
        {"polaires/twin.pl", "polaires/twin.pl"}, // the exact spelling first
        {"polaires/Twin.pl", "polaires/Twin.pl"},
        {"polaires/TWIN.PL", "polaires/Twin.pl"}, // then the first by name
        {"Polaires/New/Boat.pl", "polaires/New/Boat.pl"},
        {"Polaires/Aurora.pl/x", "polaires/aurora.PL/x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::resolve(env.file(u(c.asked))), env.file(u(c.found))) << c.asked;

    // Reading and the existence checks go through the same lookup, so callers need not resolve a
    // path first.
    const auto lines = files::readTextLines(env.file(QStringLiteral("Polaires/AURORA.pl")));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, QStringList({u("a")}));
    EXPECT_TRUE(files::exists(env.file(QStringLiteral("POLAIRES/Aurora.Pl"))));
    EXPECT_TRUE(files::isRegularFile(env.file(QStringLiteral("POLAIRES/Aurora.Pl"))));
    EXPECT_FALSE(files::exists(env.file(QStringLiteral("polaires/Aurora2.pl"))));
}

TEST(Files, ReplaceThroughOtherSpelling)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("polaires/x.PL"), "old");

    ASSERT_TRUE(files::writeTextLines(env.file(QStringLiteral("Polaires/X.pl")), {u("new")}));
    // The new content goes into the existing entry, which keeps its own spelling. The listing
    // below shows that no second file was made.
    EXPECT_EQ(env.read(QStringLiteral("polaires/x.PL")), b("new\r\n"));
    EXPECT_EQ(files::list(env.file(QStringLiteral("polaires")), QStringLiteral("*.pl")), QStringList({u("x.PL")}));

    ASSERT_TRUE(files::remove(env.file(QStringLiteral("POLAIRES/X.pl"))));
    EXPECT_FALSE(env.exists(QStringLiteral("polaires/x.PL")));
    // The file is already gone, and removing it again is refused with false.
    EXPECT_FALSE(files::remove(env.file(QStringLiteral("polaires/x.PL"))));
}

TEST(Files, RecordFileRules)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/log.rec"), QByteArray("\x01\x00\x02", 3));
    env.write(QStringLiteral("config/locked.rec"), "locked");
    chmodTo(env.file(QStringLiteral("config/locked.rec")), 0444);

    // Found in spite of the different case, with the NUL byte in the middle kept.
    const auto found = files::readRecordFile(env.file(QStringLiteral("CONFIG/Log.REC")));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, QByteArray("\x01\x00\x02", 3));

    // A write-protected record file is refused even for reading, with the same empty result as a
    // missing one. Asking for a missing one does not create it.
    EXPECT_EQ(files::readRecordFile(env.file(QStringLiteral("config/locked.rec"))), std::nullopt);
    EXPECT_EQ(files::readRecordFile(env.file(QStringLiteral("config/new.rec"))), std::nullopt);
    EXPECT_FALSE(env.exists(QStringLiteral("config/new.rec")));
}

TEST(Files, WriteProtectionIsThePermissionBits)
{
    testenv::ProgramFolder env;
    env.write(QStringLiteral("config/f"), "x");
    env.mkdir(QStringLiteral("config/d"));
    chmodTo(env.file(QStringLiteral("config/d")), 0555);
    const QString file = env.file(QStringLiteral("config/f"));

    // One write bit is enough to count as not protected, whoever it belongs to: 0420 has only the
    // group's and 0402 only that of others.
    const struct {
        mode_t mode;
        bool prot;
    } cases[] = {
        {0444, true}, {0400, true}, {0000, true}, {0644, false}, {0200, false}, {0420, false}, {0402, false},
    };
    for (const auto &c : cases) {
        chmodTo(file, c.mode);
        EXPECT_EQ(files::isWriteProtected(file), c.prot) << std::oct << c.mode;
        EXPECT_EQ(files::readRecordFile(file).has_value(), !c.prot) << std::oct << c.mode;
    }
    // The folder has mode 0555 and still does not count: protection is a matter of regular files.
    // A missing path is not protected either.
    EXPECT_FALSE(files::isWriteProtected(env.file(QStringLiteral("config/d"))));
    EXPECT_FALSE(files::isWriteProtected(env.file(QStringLiteral("config/missing"))));
    // Gives the folder its write permission back before env goes out of scope.
    chmodTo(env.file(QStringLiteral("config/d")), 0755);
}

TEST(Files, ListMatchesIgnoringCase)
{
    testenv::ProgramFolder env;
    for (const char *name : {"X.PL", "ma.plume.pl", ".pl", "notes.txt", "b.pl", "B.pl", "a[1].pl", "pl"})
        env.write(QStringLiteral("polaires/") + u(name), "x");
    // A folder whose name matches is listed like a file.
    env.mkdir(QStringLiteral("polaires/old.pl"));
    const QString folder = env.file(QStringLiteral("Polaires"));

    // A star also matches nothing, so "*.pl" finds ".pl" but not "pl", which has no point. A
    // question mark needs exactly one character, and square brackets stand for themselves. Names
    // that differ only in case are listed in a fixed order, capitals first.
    const struct {
        const char *pattern;
        QStringList names;
    } cases[] = {
        {"*.pl", {u(".pl"), u("a[1].pl"), u("B.pl"), u("b.pl"), u("ma.plume.pl"), u("old.pl"), u("X.PL")}},
        {"*.PL", {u(".pl"), u("a[1].pl"), u("B.pl"), u("b.pl"), u("ma.plume.pl"), u("old.pl"), u("X.PL")}},
        {"?.pl", {u("B.pl"), u("b.pl"), u("X.PL")}},
        {"a[1].pl", {u("a[1].pl")}},
        {"*.txt", {u("notes.txt")}},
        {"*pl*", {u(".pl"), u("a[1].pl"), u("B.pl"), u("b.pl"), u("ma.plume.pl"), u("old.pl"), u("pl"), u("X.PL")}},
        {"*.csv", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::list(folder, u(c.pattern)), c.names) << c.pattern;

    // A missing folder gives an empty list, the same as a folder without a match.
    EXPECT_EQ(files::list(env.file(QStringLiteral("nowhere")), QStringLiteral("*")), QStringList());
}

TEST(Files, ListOrderIsTheSameOnEveryMachine)
{
    // Created in an order of their own: the listing gives them character by
    // character in capitals, whatever the folder's own order or the language.
    testenv::ProgramFolder env;
    // Comparing in capitals puts "_" after "Z", so "_spare.pl" follows "z.pl"; in small letters it
    // would come before "a". Digits are plain characters: "Boat 10" precedes "Boat 2" because "1"
    // sorts before "2".
    const QStringList sorted = {u("A b.pl"), u("a.pl"),      u("a1.pl"),           u("a_1.pl"),
                                u("B.pl"),   u("b.pl"),      u("Boat 10.pl"),      u("Boat 2.pl"),
                                u("z.pl"),   u("_spare.pl"), u("\u00e9t\u00e9.pl")};
    for (const int i : {7, 2, 10, 0, 5, 9, 3, 8, 1, 6, 4})
        env.write(QStringLiteral("polaires/") + sorted.at(i), "x");
    EXPECT_EQ(files::list(env.file(QStringLiteral("polaires")), QStringLiteral("*.pl")), sorted);
}

TEST(Files, RenameNeverReplaces)
{
    // The source may be given in any case. A target is refused when another entry has that name in
    // any spelling, as "b.pl" does beside "B.PL", but an entry may change its own case or keep its
    // name. A missing source or target folder gives false and changes nothing.
    const struct {
        const char *from;
        const char *to;
        bool ok;
        QStringList after;
    } cases[] = {
        {"a.pl", "c.pl", true, {u("B.PL"), u("c.pl")}},          {"A.PL", "c.pl", true, {u("B.PL"), u("c.pl")}},
        {"a.pl", "B.PL", false, {u("a.pl"), u("B.PL")}},         {"a.pl", "b.pl", false, {u("a.pl"), u("B.PL")}},
        {"a.pl", "A.pl", true, {u("A.pl"), u("B.PL")}},          {"A.pl", "A.PL", true, {u("A.PL"), u("B.PL")}},
        {"a.pl", "a.pl", true, {u("a.pl"), u("B.PL")}},          {"missing.pl", "d.pl", false, {u("a.pl"), u("B.PL")}},
        {"a.pl", "nowhere/a.pl", false, {u("a.pl"), u("B.PL")}},
    };
    for (const auto &c : cases) {
        // Each case gets a new folder, since a successful rename would change the start of the
        // next one.
        testenv::ProgramFolder env(false);
        env.write(QStringLiteral("a.pl"), "a");
        env.write(QStringLiteral("B.PL"), "b");
        EXPECT_EQ(files::renameNoReplace(env.file(u(c.from)), env.file(u(c.to))), c.ok) << c.from << " " << c.to;
        EXPECT_EQ(entriesOf(env.path()), c.after) << c.from << " " << c.to;
        for (const QString &name : c.after) {
            // Only "B.PL" may hold "b". Any other name must hold "a", which proves that the
            // content moved with the name and that the other file was not overwritten.
            const bool isB = name.compare(u("b.pl"), Qt::CaseInsensitive) == 0;
            EXPECT_EQ(env.read(name), isB ? b("b") : b("a")) << qPrintable(name);
        }
    }
}

TEST(Files, RenameRefusesAnySpellingOfAnotherEntry)
{
    // Two entries differing only in case: a case-only rename of one must not
    // land on the other.
    testenv::ProgramFolder env(false);
    env.write(QStringLiteral("twin.pl"), "lower");
    env.write(QStringLiteral("Twin.pl"), "upper");
    env.mkdir(QStringLiteral("Old"));

    // "TWIN.PL" could pass for a new spelling of the source itself, but "Twin.pl" matches it as
    // well and would be lost.
    EXPECT_FALSE(files::renameNoReplace(env.file(QStringLiteral("twin.pl")), env.file(QStringLiteral("TWIN.PL"))));
    // A folder blocks the name just as a file does, here "Old" for the target "old".
    EXPECT_FALSE(files::renameNoReplace(env.file(QStringLiteral("twin.pl")), env.file(QStringLiteral("old"))));
    EXPECT_EQ(entriesOf(env.path()), QStringList({u("Old"), u("Twin.pl"), u("twin.pl")}));

    // A folder is renamed like a file.
    EXPECT_TRUE(files::renameNoReplace(env.file(QStringLiteral("old")), env.file(QStringLiteral("archive"))));
    EXPECT_EQ(entriesOf(env.path()), QStringList({u("archive"), u("Twin.pl"), u("twin.pl")}));
}
