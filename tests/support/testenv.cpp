/*
 * Redirects the toolkit's file services to a temporary folder for as long as a ProgramFolder
 * lives, builds the folder tree and polar bytes that tests start from, and finds the naming of
 * temporary files by watching a real write. The constructor saves the old program folder before
 * replacing it and the destructor puts it back, so nested objects must end in reverse order. A
 * failed setup ends the process through qFatal, while a read that cannot open its file gives empty
 * bytes.
 */
#include "support/testenv.h"

#include "toolkit/model/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

namespace testenv {

bool makeDataFolders(const QString &folder)
{
    // Plain joining of texts: without its final "/", "/tmp/x" would give "/tmp/xconfig".
    for (const char *d : {"config", "polaires", "polaires/ocpn", "polaires/maxs", "polaires/qtv"})
        if (!QDir().mkpath(folder + QLatin1String(d)))
            return false;
    return true;
}

QByteArray polarFile(const Cells &cells)
{
    QByteArray out;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 20; ++row) {
            const auto it = cells.find({col, row});
            if (it != cells.end())
                out += it->second;
            out += "\r\n";
        }
    return out;
}

ProgramFolder::ProgramFolder(bool withDataFolders) : previous_(tk::files::programFolder())
{
    tk::files::setProgramFolder(path());
    if (withDataFolders && !makeDataFolders(path()))
        qFatal("cannot make the data folders in %s", qPrintable(path()));
}

ProgramFolder::~ProgramFolder()
{
    tk::files::setProgramFolder(previous_);
}

QString ProgramFolder::path() const
{
    return dir_.path() + QLatin1Char('/');
}

void ProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(file(relative)));
    f.write(bytes);
}

QByteArray ProgramFolder::read(const QString &relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ProgramFolder::exists(const QString &relative) const
{
    return QFileInfo::exists(file(relative));
}

void ProgramFolder::mkdir(const QString &relative) const
{
    QDir().mkpath(file(relative));
}

QString temporarySuffix()
{
    QTemporaryDir dir;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (!dir.isValid() || fd < 0)
        return {};
    QString suffix;
    const QString target = QStringLiteral("target");
    // Over an old file: a new one may be made in its place at once.
    QFile old(dir.filePath(target));
    if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3)
        return {};
    old.close();
    // Watched from here on, after the old file was made, so that its own creation is not reported.
    if (::inotify_add_watch(fd, QFile::encodeName(dir.path()).constData(), IN_CREATE) >= 0 &&
        tk::files::writeBytes(dir.filePath(target), "x")) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Records vary in length: a header, then len bytes of name. With nothing to read n is -1
        // and the loop is skipped.
        for (ssize_t at = 0; at < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            const QString name = e->len ? QFile::decodeName(e->name) : QString();
            if (name.size() > target.size() && name.startsWith(target))
                suffix = name.mid(target.size());
        }
    }
    ::close(fd);
    return suffix;
}

} // namespace testenv
