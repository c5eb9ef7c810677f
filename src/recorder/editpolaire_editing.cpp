// The polar editor's editing: the name, the save, the reset, the deletion,
// the renaming and the typed or menu-filled values.

#include "recorder/editpolaire.h"

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/polarfile.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/files.h"

namespace editpolaire {

using lespolaires::polairedubateau;

namespace {

// The text is built on the first call and the same string is returned by reference afterwards.
const QString &messagenominvalide()
{
    static const QString m = QStringLiteral("Invalid name ! A polar name cannot hold / or \\ or control characters");
    return m;
}

} // namespace

// Save is offered only while there is a name to save under, so emptying the field hides the
// button.
void Teditpol::LabeledEdit1Change()
{
    BitBtn1->setVisible(!LabeledEdit1->text().isEmpty());
}

// Fills only the data cells of the main spreadsheet and leaves its headings alone. Nothing is
// saved here; the callers run enregistrer1 afterwards.
void Teditpol::copiedanstableau1()
{
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            polairedubateau->StringGrid1->setCell(c, r, StringGrid1->cells(c, r));
}

void Teditpol::redessine()
{
    polairedubateau->CheckListBox1ClickCheck();
    polairedubateau->CheckListBox2ClickCheck();
}

// Publishes the grid under the name in LabeledEdit1. An empty name closes the editor without
// saving, an invalid one keeps it open, and a name already in the list needs a confirmation when
// the polar is a new one.
void Teditpol::BitBtn1Click()
{
    using lespolaires::polaireencours;
    tk::ComboBox *liste = polairedubateau->ComboBox1;
    const QString nom = LabeledEdit1->text();
    if (nom.isEmpty()) {
        setModalResult(tk::ModalResult::Ok);
        return;
    }
    // A typed name becomes a file name: one that cannot be is refused and
    // the editor stays open with its values.
    if (!tk::files::isSafeFileName(nom)) {
        tk::showMessage(messagenominvalide());
        return;
    }
    const int i = liste->findItem(nom);
    // RadioGroup1 is shown in mode 1 and hidden in mode 0. Saving the current polar under its own
    // name therefore goes straight to the last branch, without a question about replacing it.
    if (i >= 0 && RadioGroup1->visible()) {
        const QString question = QStringLiteral("A polar file with the same name exist !, replace the polar ") +
                                 liste->itemText(i) + QStringLiteral(" with this one imported ?");
        if (!tk::askWarningYesNo(question)) {
            // A refusal drops the typed values and selects the existing polar of that name; the
            // editor still closes with Ok.
            liste->setText(nom);
            polairedubateau->BitBtn2Click();
            redessine();
        } else {
            copiedanstableau1();
            polaireencours = nom;
            polairedubateau->enregistrer1();
            polairedubateau->lire1();
            liste->setText(nom);
            polairedubateau->BitBtn2Click();
            redessine();
        }
    } else {
        // Only a name that is not yet listed is added, so saving the current polar again makes no
        // second entry.
        if (i < 0) {
            liste->addItem(nom);
            liste->setItemIndex(liste->count() - 1);
            liste->setText(nom);
        }
        polaireencours = nom;
        polairedubateau->enregistrer1();
        polairedubateau->BitBtn2Click();
        // The cells are copied after BitBtn2Click and saved again, so the second enregistrer1 is
        // the one that takes the editor's values.
        copiedanstableau1();
        polairedubateau->enregistrer1();
        polairedubateau->lire1();
        redessine();
    }
    setModalResult(tk::ModalResult::Ok);
}

// Empties the polar in the main spreadsheet and saves it straight away, without waiting for Save.
void Teditpol::initialiserClick()
{
    if (!tk::askWarningYesNo(QStringLiteral("Delete all the value of this polar ?")))
        return;
    polairedubateau->tableau1vide();
    polairedubateau->enregistrer1();
    videtableauimport();
}

void Teditpol::supprimerClick()
{
    tk::ComboBox *liste = polairedubateau->ComboBox1;
    const QString nom = liste->text();
    if (lespolaires::estpolairedubateau(nom))
        return;
    if (!tk::askWarningYesNo(QStringLiteral("Delete this polar ?")))
        return;
    // The entry that goes is the deleted polar's, whichever one the list
    // has selected.
    const int i = liste->findItem(nom);
    // The combo's text may match no entry, in which case findItem gives a negative index and there
    // is nothing to take off the list.
    if (i >= 0)
        liste->deleteItem(i);
    supprimepolaire(nom);
    // The first remaining polar becomes the current one, or the text is emptied when none is left.
    // This has to precede BitBtn2Click so that it acts on the new choice.
    liste->setText(liste->count() > 0 ? liste->itemText(0) : QString());
    setModalResult(tk::ModalResult::Cancel);
    polairedubateau->BitBtn2Click();
}

// Asks for the new name, lets renommepolaire move the files, then brings the list into line with
// them. The boat's own polars are left out, and a dismissed prompt or an empty name changes
// nothing.
void Teditpol::renampClick()
{
    tk::ComboBox *liste = polairedubateau->ComboBox1;
    const QString ancien = liste->text();
    if (lespolaires::estpolairedubateau(ancien))
        return;
    renam::renampol->showModal();
    const QString nouveau = renam::renampol->nname->text();
    if (renam::renomok != 1 || nouveau.isEmpty())
        return;
    if (!renommepolaire(ancien, nouveau))
        return;
    // The old entry goes once its file has; it stays while the file is
    // still there (the new name was taken).
    const bool memefichier = ancien.compare(nouveau, Qt::CaseInsensitive) == 0;
    const int i = liste->findItem(ancien);
    // When only the case changes, as from "Sloop" to "SLOOP", a file system that ignores case
    // still finds the old path after the rename. The existence test would then keep a stale entry,
    // so it is skipped.
    if (i >= 0 && (memefichier || !tk::files::exists(lespolaires::cheminpolaire(ancien))))
        liste->deleteItem(i);
    if (liste->findItem(nouveau) < 0)
        liste->addItem(nouveau);
    liste->setText(nouveau);
    setModalResult(tk::ModalResult::Cancel);
    polairedubateau->BitBtn2Click();
}

// Lets through control codes such as backspace, digits and the point. A comma becomes a point, so
// "6,5" is entered as "6.5"; anything else, a minus sign included, is replaced by the null
// character.
void Teditpol::StringGrid1KeyPress(QChar &key)
{
    const char16_t u = key.unicode();
    if (u < 32 || u == 127 || (u >= u'0' && u <= u'9') || u == u'.')
        return;
    if (u == u',') {
        key = QLatin1Char('.');
        return;
    }
    key = QChar();
}

// Starts at row 1 to spare the heading and runs to the grid's own row count. The digit and the
// column are also kept in the shared chiffrecolonne and colonnechoisie.
void Teditpol::remplitcolonne(const QString &chiffre)
{
    chiffrecolonne = chiffre.left(1);
    colonnechoisie = static_cast<std::uint8_t>(StringGrid1->col());
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        StringGrid1->setCell(colonnechoisie, r, chiffrecolonne);
}

void Teditpol::N11Click()
{
    remplitcolonne(QStringLiteral("1"));
}
void Teditpol::N21Click()
{
    remplitcolonne(QStringLiteral("2"));
}
void Teditpol::N31Click()
{
    remplitcolonne(QStringLiteral("3"));
}
void Teditpol::N41Click()
{
    remplitcolonne(QStringLiteral("4"));
}
// There is no N51, so from here on the method's number runs one ahead of the digit: N61 fills with
// 5 and N101 with 9.
void Teditpol::N61Click()
{
    remplitcolonne(QStringLiteral("5"));
}
void Teditpol::N71Click()
{
    remplitcolonne(QStringLiteral("6"));
}
void Teditpol::N81Click()
{
    remplitcolonne(QStringLiteral("7"));
}
void Teditpol::N91Click()
{
    remplitcolonne(QStringLiteral("8"));
}
void Teditpol::N101Click()
{
    remplitcolonne(QStringLiteral("9"));
}

} // namespace editpolaire
