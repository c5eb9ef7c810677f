#include "toolkit/model/files.h"

#include "toolkit/model/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk::files {

namespace {

QString programFolderOverride;

// Bytes 0x80..0x9F of Windows-1252; the five undefined bytes keep their value.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh1252[b - 0x80] : char16_t(b);
}

// The byte for a code unit, or '?' when Windows-1252 has none.
char encodeUnit(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh1252[i] == u)
            return char(0x80 + i);
    }
    return '?';
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// The entry itself, a symbolic link not followed.
bool entryExists(const QString &path)
{
    struct stat st;
    return ::lstat(nativePath(path).constData(), &st) == 0;
}

bool statFollow(const QString &path, struct stat &st)
{
    return ::stat(nativePath(path).constData(), &st) == 0;
}

bool isRegular(const QString &resolvedPath)
{
    struct stat st;
    return statFollow(resolvedPath, st) && S_ISREG(st.st_mode);
}

bool writeProtected(const struct stat &st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// All entry names of a folder, hidden and system ones too, unsorted.
QStringList entryNames(const QString &folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

// The entry of folder named name ignoring case that comes first in a listing;
// empty when there is none.
QString matchIgnoringCase(const QString &folder, const QString &name)
{
    QString best;
    const QStringList names = entryNames(folder);
    for (const QString &n : names) {
        if (n.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || n < best))
            best = n;
    }
    return best;
}

// Wildcard match of name against pattern (* any run, ? one character),
// ignoring case. Every other character stands for itself.
bool wildcardMatch(const QString &pattern, const QString &name)
{
    auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

qsizetype lastSlash(const QString &path)
{
    return path.lastIndexOf(QLatin1Char('/'));
}

// The folder part of path, ending with "/"; empty for a bare name.
QString folderOf(const QString &path)
{
    const qsizetype slash = lastSlash(path);
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString nameOf(const QString &path)
{
    return path.mid(lastSlash(path) + 1);
}

QString canonicalFolder(const QString &folder)
{
    return QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).canonicalFilePath();
}

// The write rules that leave the target alone: the folder exists and the
// target, when there is one, is a regular file that is not write-protected.
// 0 when it can be created, else the system's error number of the reason.
int cannotCreate(const QString &target)
{
    const QString folder = folderOf(target);
    struct stat st;
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        return statFollow(folder, st) ? ENOTDIR : ENOENT;
    if (::lstat(nativePath(target).constData(), &st) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!statFollow(target, st))
        return ENOENT; // a link to nothing
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    return writeProtected(st) ? EACCES : 0;
}

// The path a write goes to.
QString writeTarget(const QString &path, Match match)
{
    if (match == Match::IgnoringCase)
        return resolve(path);
    const QString folder = folderOf(path);
    return (folder.isEmpty() ? QString() : resolve(folder)) + nameOf(path);
}

// What every temporary file of a write carries after its target's name,
// followed by six random letters or digits: a name of the program's own,
// which no file of the user's is given by the program.
constexpr QLatin1StringView kTemporaryMark(".venliro-tmp-");
constexpr qsizetype kRandomPart = 6;

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The name of the target whose temporary file name is; nullopt when name
// is not one.
std::optional<QString> temporaryTarget(const QString &name)
{
    const qsizetype mark = name.size() - kRandomPart - kTemporaryMark.size();
    if (mark < 0 || !QStringView(name).mid(mark, kTemporaryMark.size()).startsWith(kTemporaryMark))
        return std::nullopt;
    const QStringView random = QStringView(name).right(kRandomPart);
    if (!std::all_of(random.begin(), random.end(), isAsciiLetterOrDigit))
        return std::nullopt;
    return name.left(mark);
}

QString temporaryNameFor(const QString &target)
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + kTemporaryMark;
    for (qsizetype i = 0; i < kRandomPart; ++i)
        name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return name;
}

[[noreturn]] void failWrite(const char *what)
{
    throw IoError(QStringLiteral("I/O error: %1").arg(QLatin1String(what)));
}

// A temporary file being written; removed unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    // Creates a new file beside target; false with errno set when it cannot.
    bool create(const QString &target, mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray path = nativePath(temporaryNameFor(target));
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = path;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    void write(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                failWrite(n < 0 && (errno == ENOSPC || errno == EDQUOT) ? "disk full" : "write failed");
            done += n;
        }
    }

    // Its data on the disk, then it replaces target.
    void replace(const QString &target, const struct stat *old)
    {
        if (old)
            ::fchmod(fd_, old->st_mode & 0777);
        if (::fsync(fd_) != 0)
            failWrite(errno == ENOSPC || errno == EDQUOT ? "disk full" : "write failed");
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            failWrite("write failed");
        if (::rename(path_.constData(), nativePath(target).constData()) != 0)
            failWrite("cannot replace the file");
        path_.clear();
    }

private:
    int fd_ = -1;
    QByteArray path_;
};

// Reads all of an opened file; a failing read is an I/O error.
QByteArray readAllOf(QFile &f)
{
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("I/O error: read failed"));
    return bytes;
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride.isEmpty())
        return programFolderOverride;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride = folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        programFolderOverride += QLatin1Char('/');
}

bool isSafeFileName(const QString &name)
{
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

QString resolve(const QString &path)
{
    if (path.isEmpty() || entryExists(path))
        return path;

    QStringList parts = path.split(QLatin1Char('/'));
    QString sofar; // the resolved part, ending with "/" once there is one
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            sofar += part;
        } else if (entryExists(sofar + part)) {
            sofar += part;
        } else {
            const QString match = matchIgnoringCase(sofar, part);
            if (match.isEmpty()) {
                // Nothing further exists: the rest stays as given.
                parts.erase(parts.begin(), parts.begin() + i);
                return sofar + parts.join(QLatin1Char('/'));
            }
            sofar += match;
        }
        if (!last)
            sofar += QLatin1Char('/');
    }
    return sofar;
}

QString decode1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes)
        *out++ = QChar(decodeByte(static_cast<unsigned char>(b)));
    return text;
}

QByteArray encode1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the BMP is one character: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(encodeUnit(c.unicode()));
    }
    return bytes;
}

std::optional<QStringList> readTextLines(const QString &path)
{
    const QString resolved = resolve(path);
    // A pipe must not be opened: opening it waits for a writer.
    if (!isRegular(resolved))
        return std::nullopt;
    QFile f(resolved);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = readAllOf(f);

    QStringList lines;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *stop = lf ? lf : end;
        QString line;
        line.reserve(stop - p);
        for (const char *q = p; q < stop; ++q) {
            if (*q != '\r')
                line.append(QChar(decodeByte(static_cast<unsigned char>(*q))));
        }
        lines.append(std::move(line));
        p = lf ? lf + 1 : end;
    }
    return lines;
}

bool writeTextLines(const QString &path, const QStringList &lines, QString *reason, Match match)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += encode1252(line);
        bytes += "\r\n";
    }
    return writeBytes(path, bytes, reason, match);
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *reason, Match match)
{
    const QString target = writeTarget(path, match);
    if (const int error = cannotCreate(target)) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }

    // Through a symbolic link, the file it names is replaced.
    struct stat old;
    const bool replacing = statFollow(target, old);
    const QString final = replacing && QFileInfo(target).isSymLink() ? QFileInfo(target).canonicalFilePath() : target;

    // Written whole beside the target, under the program's own temporary
    // name, synced to the disk, then renamed over it: a kill at any moment
    // leaves the old file or the new one, and at worst the marked
    // temporary file, which the next start removes. An old file's
    // permissions carry over; until then no one else can read the new one.
    TemporaryFile temporary;
    if (!temporary.create(final, replacing ? 0600 : 0666)) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    temporary.write(bytes);
    temporary.replace(final, replacing ? &old : nullptr);
    return true;
}

std::optional<QByteArray> readRecordFile(const QString &path)
{
    const QString resolved = resolve(path);
    struct stat st;
    if (!statFollow(resolved, st) || !S_ISREG(st.st_mode) || writeProtected(st))
        return std::nullopt;
    QFile f(resolved);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return std::nullopt;
    return readAllOf(f);
}

bool isWriteProtected(const QString &path)
{
    struct stat st;
    return statFollow(resolve(path), st) && writeProtected(st);
}

bool nameBefore(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).toUpper().unicode();
        const char16_t y = b.at(i).toUpper().unicode();
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

QStringList list(const QString &folder, const QString &pattern)
{
    const QString resolved = resolve(folder);
    if (!QFileInfo(resolved).isDir())
        return {};
    QStringList names = entryNames(resolved);
    names.erase(
        std::remove_if(names.begin(), names.end(), [&](const QString &n) { return !wildcardMatch(pattern, n); }),
        names.end());
    std::sort(names.begin(), names.end(), nameBefore);
    return names;
}

bool exists(const QString &path)
{
    return entryExists(resolve(path));
}

bool existsExactly(const QString &path)
{
    return entryExists(writeTarget(path, Match::Exact));
}

QStringList removeWriteLeftovers(const QString &folder, const QStringList &targets)
{
    const QString resolved = resolve(folder);
    if (!QFileInfo(resolved).isDir())
        return {};
    const QString dir = resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
    QStringList removed;
    for (const QString &name : entryNames(dir)) {
        const std::optional<QString> target = temporaryTarget(name);
        if (!target)
            continue;
        if (std::none_of(targets.begin(), targets.end(), [&](const QString &t) { return wildcardMatch(t, *target); }))
            continue;
        struct stat st;
        if (::lstat(nativePath(dir + name).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::unlink(nativePath(dir + name).constData()) == 0)
            removed << name;
    }
    return removed;
}

bool isRegularFile(const QString &path)
{
    return isRegular(resolve(path));
}

bool remove(const QString &path)
{
    const QString resolved = resolve(path);
    return isRegular(resolved) && ::unlink(nativePath(resolved).constData()) == 0;
}

bool renameNoReplace(const QString &from, const QString &to)
{
    const QString source = resolve(from);
    if (!entryExists(source))
        return false;

    // The target keeps its name as given; only its folder is looked up.
    const QString targetFolder = resolve(folderOf(to));
    const QString targetName = nameOf(to);
    if (targetName.isEmpty())
        return false;
    const QString target = targetFolder + targetName;
    if (target == source)
        return true;

    // Any entry of that name ignoring case is in the way, unless it is the
    // source itself (a change of case).
    const bool sameFolder = canonicalFolder(targetFolder) == canonicalFolder(folderOf(source));
    const QString sourceName = nameOf(source);
    const QStringList names = entryNames(targetFolder);
    for (const QString &n : names) {
        if (n.compare(targetName, Qt::CaseInsensitive) == 0 && !(sameFolder && n == sourceName))
            return false;
    }

    const QByteArray src = nativePath(source);
    const QByteArray dst = nativePath(target);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without RENAME_NOREPLACE: check, then rename.
    return !entryExists(target) && ::rename(src.constData(), dst.constData()) == 0;
}

} // namespace tk::files
