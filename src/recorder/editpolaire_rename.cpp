// Renaming all of one polar's files together.

#include "instruments/configurerleport.h"
#include "recorder/editpolaire.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"

namespace editpolaire {

// Both names are checked before the disk is touched, so a refused name leaves the files as they
// are. The renames then run one by one without their results being looked at: true means that the
// names were accepted.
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

    // The folder is joined without a slash, so programFolder() has to end with one.
    const QString p = tk::files::programFolder() + QStringLiteral("polaires/");
    const QString pl = QStringLiteral(".pl");
    const QString pol = QStringLiteral(".pol");
    renameNoReplace(p + ancien + pl, p + nouveau + pl);
    const QString &type = configurerleport::reptype;
    // The type stands directly before the name in the path. With an empty type the rename would
    // act on a bare ".pol" name in polaires/.
    if (!type.isEmpty())
        renameNoReplace(p + type + ancien + pol, p + type + nouveau + pol);
    if (renam::renampol->CheckBox1->checked()) {
        // No folder chosen means no copy, never the root of the file system.
        const QString dossier = configurerleport::confport->Label1->caption();
        if (!dossier.isEmpty())
            renameNoReplace(dossier + QLatin1Char('/') + ancien + pol, dossier + QLatin1Char('/') + nouveau + pol);
    }
    return true;
}

} // namespace editpolaire
