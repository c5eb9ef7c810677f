#include "support/testenv.h"

#include "toolkit/model/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testenv {

bool makeDataFolders(const QString &folder)
{
    for (const char *d : {"config", "polaires", "polaires/ocpn", "polaires/maxs", "polaires/qtv"})
        if (!QDir().mkpath(folder + QLatin1String(d)))
            return false;
    return true;
}

QByteArray polarFile(std::initializer_list<PolarCell> cells)
{
    QByteArray out;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 20; ++row) {
            for (const PolarCell &c : cells)
                if (c.col == col && c.row == row)
                    out += c.text;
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

} // namespace testenv
