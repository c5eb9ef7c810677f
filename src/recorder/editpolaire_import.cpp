// The polar editor's import: the type, the file, its preview and the
// transform into the polar's cells.

#include "recorder/editpolaire.h"

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/polarfile.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/files.h"

#include <QDir>

namespace editpolaire {

using lespolaires::polairedubateau;

// importepolaire hides OK once a file is chosen; clicking a type brings it back for another
// import.
void Teditpol::RadioGrouptypeClick()
{
    oktype->setVisible(true);
}

// With no type selected the index is -1 and nothing happens. Otherwise the folder and filter are
// set first, because importepolaire reads them when it opens the dialog.
void Teditpol::oktypeClick()
{
    const int type = RadioGrouptype->itemIndex();
    if (type < importocpn || type > importvenliro)
        return;
    // The send-to folder is where other programs' polars are usually
    // found; without one the dialog opens in the user's folder.
    const QString envoi = configurerleport::confport->Label1->caption();
    if (type == importvenliro) {
        dossier_ = QDir::homePath();
        filtre_ = QStringLiteral("pl (*.pl)");
    } else {
        dossier_ = envoi.isEmpty() ? QDir::homePath() : envoi;
        filtre_ = QStringLiteral("pol (*.pol);;csv (*.csv);;txt (*.txt)");
    }
    videtableauimport();
    importepolaire(static_cast<std::uint8_t>(type));
}

void Teditpol::importepolaire(std::uint8_t type)
{
    // Lines kept from an earlier import are cleared before the dialog opens, so they are gone even
    // if the user cancels.
    for (QString &l : lignesimport)
        l.clear();
    QString chemin;
    if (const auto choisi = tk::dialogs().openFile(QStringLiteral("Importer une polaire"), dossier_, filtre_)) {
        chemin = *choisi;
        if (chemin.isEmpty())
            return;
        oktype->setVisible(false);
        if (const auto lignes = tk::files::readTextLines(chemin)) {
            // A ".pl" file already holds the polar's cells and goes straight into the grid, ready
            // to be named. The other types are only previewed here and need transformClick.
            if (type == importvenliro) {
                const polarfile::Cells cellules = polarfile::fromLines(*lignes);
                for (int c = 1; c <= polarfile::kColumns; ++c)
                    for (int r = 1; r <= polarfile::kRows; ++r)
                        StringGrid1->setCell(c, r, cellules[static_cast<std::size_t>(polarfile::index(c, r))]);
                entetestableau();
                GroupBox1->setVisible(true);
            } else {
                const QStringList table = type == importocpn ? depuisbluewater(*lignes) : *lignes;
                // value(0) gives an empty string when the file has no lines, where indexing would
                // fail.
                separateur = separateurtype(type, table.value(0));
                const Tlecture lecture =
                    liretable(type == importocpn ? anglesentiers(table, separateur) : table, separateur);
                for (std::size_t j = 0; j < lecture.champs.size(); ++j) {
                    const QStringList &champs = lecture.champs[j];
                    // The preview is narrower than what is read: of a line with 20 fields, the
                    // first 15 are shown.
                    for (qsizetype i = 0; i < champs.size() && i < kColonnesApercu; ++i)
                        StringGrid1->setCell(static_cast<int>(i), static_cast<int>(j), champs.at(i));
                }
                if (lecture.tronquee)
                    tk::showMessage(QStringLiteral("This table is too big ! only its first 39 lines and 20 columns "
                                                   "are read"));
                transform->setVisible(true);
            }
        }
    }
    LabeledEdit1->setText(nomimport(chemin));
    // Set after the name, so it overrides what LabeledEdit1Change may have shown: a previewed
    // table cannot be saved before its transform.
    BitBtn1->setVisible(type == importvenliro);
}

void Teditpol::transformClick()
{
    // The preview is wiped before transformepolaire runs, so the transform cannot take its input
    // from the grid.
    videtableau();
    entetestableau();
    editable(false);
    polarfile::Cells cellules;
    // Captures cellules by reference, so it writes whatever has been placed by the time it is
    // called, complete or not.
    const auto pose = [&] {
        for (int c = 1; c <= polarfile::kColumns; ++c)
            for (int r = 1; r <= polarfile::kRows; ++r)
                StringGrid1->setCell(c, r, cellules[static_cast<std::size_t>(polarfile::index(c, r))]);
    };
    try {
        transformepolaire(cellules, lespolaires::rangesw, lespolaires::rangeaw);
    } catch (...) {
        // A line that stops the transform keeps what was placed before it.
        pose();
        // Rethrowing skips the lines below: the name box and Save are not brought up, and
        // "Transforme" stays available.
        throw;
    }
    pose();
    GroupBox1->setVisible(true);
    transform->setVisible(false);
    BitBtn1->setVisible(true);
}

} // namespace editpolaire
