#include "toolkit/files.h"

#include "toolkit/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QString writeErrorMessage(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError:
        return QStringLiteral("I/O error: disk full");
    case QFileDevice::RenameError:
        return QStringLiteral("I/O error: cannot replace the file");
    default:
        return QStringLiteral("I/O error: write failed");
    }
}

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

    // Unbuffered: a failing write reports its own error (disk full) at once.
    // The commit syncs the temporary file's data before it replaces the target.
    QSaveFile f(target);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QFileDevice::FileError error = f.error();
            f.cancelWriting(); // the temporary file goes with f
            throw IoError(writeErrorMessage(error));
        }
        done += n;
    }
    if (!f.commit())
        throw IoError(writeErrorMessage(f.error()));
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
    const auto suffixe = [](QStringView s) {
        return s.size() == 7 && s[0] == QLatin1Char('.') && std::all_of(s.begin() + 1, s.end(), [](QChar c) {
                   return c.unicode() < 0x80 && (c.isLetterOrNumber());
               });
    };
    QStringList removed;
    for (const QString &name : entryNames(dir)) {
        if (name.size() <= 7 || !suffixe(QStringView(name).right(7)))
            continue;
        const QString target = name.chopped(7);
        if (std::none_of(targets.begin(), targets.end(), [&](const QString &t) { return wildcardMatch(t, target); }))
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
