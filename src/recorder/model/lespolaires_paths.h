#pragma once

// The paths of the polar files, their exports and copies. No widget here.

#include <QString>

namespace lespolaires {

// The path of a polar's file; empty when the name cannot be a file name.
QString cheminpolaire(const QString &nom);
// The path of polar nom's export or copy in dossier (ending with "/"), ext
// its extension: the file of exactly that name when there is one; else one
// whose name differs only in case, unless it belongs to another polar (the
// polar folder holds a polar file of exactly its name that is not nom's);
// else the name as typed. Write it with tk::files::Match::Exact.
QString fichierdepolaire(const QString &dossier, const QString &nom, const QString &ext);
// Removes the temporary files that saves killed half-way left in the
// program's own folders.
void nettoiesauvegardes();

} // namespace lespolaires
