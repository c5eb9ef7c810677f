// Renaming all of one polar's files together.

#include "instruments/configurerleport.h"
#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/files.h"

namespace editpolaire {

bool renommepolaire(const QString &ancien, const QString &nouveau)
{
    using tk::files::isSafeFileName;
    using tk::files::renameNoReplace;
    if (ancien.isEmpty() || nouveau.isEmpty() || !isSafeFileName(ancien))
        return false;
    if (!isSafeFileName(nouveau)) {
        tk::showMessage(QStringLiteral("Invalid name ! A polar name cannot hold / or \\ or control characters"));
        return false;
    }

    const QString p = tk::files::programFolder() + QStringLiteral("polaires/");
    const QString pl = QStringLiteral(".pl");
    const QString pol = QStringLiteral(".pol");
    // The export and the copy are the polar's own: a file that differs only
    // in case and belongs to another polar stays where it is. They are
    // found before the polar file moves.
    const auto sienne = [&](const QString &dossier) {
        const QString f = lespolaires::fichierdepolaire(dossier, ancien, pol);
        return tk::files::existsExactly(f) ? f : QString();
    };
    const QString &type = configurerleport::reptype;
    const QString export_ = type.isEmpty() ? QString() : sienne(p + type);
    // No folder chosen means no copy, never the root of the file system.
    const QString dossier = configurerleport::confport->Label1->caption();
    const bool copie = renam::renampol->CheckBox1->checked() && !dossier.isEmpty();
    const QString copy = copie ? sienne(dossier + QLatin1Char('/')) : QString();

    renameNoReplace(p + ancien + pl, p + nouveau + pl);
    if (!export_.isEmpty())
        renameNoReplace(export_, p + type + nouveau + pol);
    if (!copy.isEmpty())
        renameNoReplace(copy, dossier + QLatin1Char('/') + nouveau + pol);
    return true;
}

} // namespace editpolaire
