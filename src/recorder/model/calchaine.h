#pragma once

// String routines used by every part of the program. Positions count from 1.

#include <QString>

namespace calchaine {

bool estnumerique(const QString &s);
QString remplacepremier(const QString &s, const QString &old, const QString &nouveau);
QString avantsep(const QString &s, const QString &sep);
QString apressep(const QString &s, const QString &sep);
QString premiercar(const QString &s);
QString saufpremiercar(const QString &s);

} // namespace calchaine
