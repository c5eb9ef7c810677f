#include "recorder/model/calchaine.h"

#include <algorithm>

namespace calchaine {

namespace {

// Index (from 0) of the first occurrence of sep in s, -1 when sep does not
// occur; an empty sep occurs nowhere.
qsizetype find(const QString &s, const QString &sep)
{
    if (sep.isEmpty())
        return -1;
    return s.indexOf(sep, 0, Qt::CaseSensitive);
}

} // namespace

bool estnumerique(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-');
    });
}

QString remplacepremier(const QString &s, const QString &old, const QString &nouveau)
{
    const qsizetype at = find(s, old);
    if (at < 0)
        return s;
    return s.left(at) + nouveau + s.mid(at + old.size());
}

QString avantsep(const QString &s, const QString &sep)
{
    const qsizetype at = find(s, sep);
    if (at < 0)
        return QString();
    return s.left(at);
}

QString apressep(const QString &s, const QString &sep)
{
    const qsizetype at = find(s, sep);
    if (at >= 0)
        return s.mid(at + sep.size());
    // Not found: the text from position length(sep), counted from 1.
    const qsizetype from = std::max<qsizetype>(sep.size(), 1) - 1;
    if (from >= s.size())
        return QString();
    return s.mid(from);
}

QString premiercar(const QString &s)
{
    return s.left(1);
}

QString saufpremiercar(const QString &s)
{
    if (s.size() <= 1)
        return QString();
    return s.mid(1);
}

} // namespace calchaine
