/*
 * Builds the paths of polar files and their exports, and clears leftovers of interrupted saves.
 * fichierdepolaire relies on cheminpolaire to find out whether a file whose name differs in case
 * belongs to another polar.
 */
#include "recorder/model/lespolaires_paths.h"

#include "instruments/model/configfiles.h"
#include "recorder/model/lespolaires_state.h"
#include "toolkit/model/files.h"

namespace lespolaires {

QString cheminpolaire(const QString &nom)
{
    // A typed name never reaches the file system as a path of its own.
    if (!tk::files::isSafeFileName(nom))
        return {};
    // Nothing adds a slash here, so reppolaires must already be set and end with one.
    return reppolaires + nom + QStringLiteral(".pl");
}

QString fichierdepolaire(const QString &dossier, const QString &nom, const QString &ext)
{
    const QString exact = dossier + nom + ext;
    const QString trouve = tk::files::resolve(exact);
    if (tk::files::existsExactly(exact) || !tk::files::exists(trouve))
        return exact;
    const qsizetype barre = trouve.lastIndexOf(QLatin1Char('/'));
    const QString autre = trouve.mid(barre + 1).chopped(ext.size());
    const QString sienne = cheminpolaire(autre);
    // For nom "sun" and a found "Sun.pol", autre is "Sun". If "Sun.pl" exists and is not the file
    // that "sun" resolves to, the export is that polar's, and returning trouve would let a save
    // overwrite it.
    if (!sienne.isEmpty() && tk::files::existsExactly(sienne) &&
        tk::files::resolve(cheminpolaire(nom)) != tk::files::resolve(sienne))
        return exact;
    return trouve;
}

void nettoiesauvegardes()
{
    // The folders are built from the program folder, so this does not depend on reppolaires being
    // set.
    const QString racine = tk::files::programFolder();
    QStringList config;
    for (const configurerleport::Fichierconfig &f : configurerleport::fichiersconfig())
        config << QLatin1String(f.nom);
    tk::files::removeWriteLeftovers(racine + QStringLiteral("config/"), config);
    const QString polaires = racine + QStringLiteral("polaires/");
    tk::files::removeWriteLeftovers(polaires, {QStringLiteral("*.pl")});
    for (const char *type : {"ocpn/", "maxs/", "qtv/"})
        tk::files::removeWriteLeftovers(polaires + QLatin1String(type), {QStringLiteral("*.pol")});
}

} // namespace lespolaires
