// The polar spreadsheet, the polar table and the polar file.

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/files.h"

#include <QDir>

#include <algorithm>

namespace lespolaires {

void entetestableau1()
{
    tk::StringGrid *g = polairedubateau->StringGrid1;
    g->setCell(0, 0, QStringLiteral("A\\V"));
    for (int c = 1; c <= polarfile::kColumns; ++c)
        g->setCell(c, 0, polarfile::columnHeading(c));
    for (int r = 1; r <= polarfile::kRows; ++r)
        g->setCell(0, r, polarfile::rowHeading(r));
}

polarfile::Cells Tpolairedubateau::cellules() const
{
    polarfile::Cells cells;
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            cells[static_cast<std::size_t>(polarfile::index(c, r))] = StringGrid1->cells(c, r);
    return cells;
}

void Tpolairedubateau::setCellules(const polarfile::Cells &cells)
{
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            StringGrid1->setCell(c, r, cells[static_cast<std::size_t>(polarfile::index(c, r))]);
}

void Tpolairedubateau::tableau1vide()
{
    setCellules(polarfile::Cells{});
    for (int c = 1; c <= polargrid::kColumns; ++c)
        for (int r = 1; r <= polargrid::kRows; ++r)
            tablepolaire(c, r) = Tcasepolaire{0, polargrid::windSpeed(c)};
    dessinelespolaires();
}

void listepolaires()
{
    tk::ComboBox *list = polairedubateau->ComboBox1;
    list->clearAll();
    const QString ending = QStringLiteral(".pl");
    QStringList names =
        tk::files::list(tk::files::programFolder() + QStringLiteral("polaires/"), QStringLiteral("*.pl"));
    for (QString &name : names) {
        if (name.endsWith(ending, Qt::CaseSensitive))
            name.chop(ending.size());
    }
    // In the order of the names shown, so that a boat's own polar comes
    // before its sea states ("Aurora" before "Aurora quiet sea").
    std::sort(names.begin(), names.end(), tk::files::nameBefore);
    for (const QString &name : names)
        list->addItem(name);
}

void creepolairesmer()
{
    // The plain name comes last, so polaireencours ends as the boat's own polar. Without a boat
    // name only the list is refilled.
    if (!nomdubateau.isEmpty()) {
        for (const QString &suffix :
             {QStringLiteral(" roughest sea"), QStringLiteral(" rough sea"), QStringLiteral(" quiet sea"), QString()}) {
            polaireencours = nomdubateau + suffix;
            // The sheet is cleared first because enregistrer1 writes whatever it holds.
            polairedubateau->tableau1vide();
            // A boat's polar that is there already keeps its points.
            const QString path = cheminpolaire(polaireencours);
            if (!path.isEmpty() && tk::files::exists(path))
                continue;
            polairedubateau->enregistrer1();
        }
    }
    listepolaires();
}

void Tpolairedubateau::lire1()
{
    const QString path = cheminpolaire(polaireencours);
    // After a failed save the spreadsheet is newer than the file: the
    // cells stay, and the next save that succeeds writes them all.
    if (!path.isEmpty() && polaireencours != nonsauvee_) {
        if (const auto lines = tk::files::readTextLines(path)) {
            setCellules(polarfile::fromLines(*lines));
            nonsauvee_.clear();
        }
    }
    for (int c = 1; c <= polargrid::kColumns; ++c) {
        for (int r = 1; r <= polargrid::kRows; ++r) {
            const QString &text = StringGrid1->cells(c, r);
            tablepolaire(c, r) = Tcasepolaire{text.isEmpty() ? 0.0 : GPS::texteenreel(text), polargrid::windAngle(r)};
        }
    }
}

void Tpolairedubateau::enregistrer1()
{
    if (polaireencours.isEmpty())
        return;
    const QString path = cheminpolaire(polaireencours);
    if (!path.isEmpty()) {
        // A polar that cannot be saved is reported once, until a save of
        // it succeeds; its points stay in the spreadsheet meanwhile.
        QString raison;
        // Marked before the write: a write that fails half way (a full disk)
        // leaves the file as it was.
        nonsauvee_ = polaireencours;
        if (tk::files::writeTextLines(path, polarfile::toLines(cellules()), &raison)) {
            nonsauvee_.clear();
            nonenregistrees_.removeAll(polaireencours);
        } else if (!nonenregistrees_.contains(polaireencours)) {
            nonenregistrees_.append(polaireencours);
            tk::showMessage(QStringLiteral("The polar %1 cannot be saved: %2")
                                .arg(QDir::toNativeSeparators(tk::files::resolve(path)), raison));
        }
    }
    exporte();
}

} // namespace lespolaires
