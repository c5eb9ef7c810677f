// The export of the current polar for the chosen navigation program, and
// its copy in the user's folder.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/exports.h"
#include "toolkit/model/files.h"

#include <QDir>

namespace lespolaires {

void Tpolairedubateau::exporte()
{
    using configurerleport::confport;
    if (polaireencours.isEmpty() || !confport)
        return;
    const auto lines = exports::lignes(confport->RadioGroup4->itemIndex(), cellules());
    if (!lines)
        return;
    // A typed name never reaches the file system as a path of its own.
    if (!tk::files::isSafeFileName(polaireencours))
        return;
    const QByteArray bytes = exports::octets(*lines);
    const QString pol = QStringLiteral(".pol");
    using tk::files::Match;
    tk::files::writeBytes(fichierdepolaire(reppolaires + configurerleport::reptype, polaireencours, pol), bytes,
                          nullptr, Match::Exact);

    if (!confport->CheckBox1->checked())
        return;
    // Only a folder the user chose: never one relative to the working folder.
    QString folder = confport->Label1->caption();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    tk::files::writeBytes(fichierdepolaire(folder, polaireencours, pol), bytes, nullptr, Match::Exact);
}

} // namespace lespolaires
