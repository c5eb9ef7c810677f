// The polar choice: the polar list, the sea states, the load and the rename.

#include "recorder/editpolaire.h"
#include "recorder/lespolaires.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/files.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace lespolaires {

// Makes another polar the current one. The polar list, the sea state buttons and the rename all
// put a name in ComboBox1 and end in BitBtn2Click, which takes that text as the polar to read,
// show and remember. The four sea state names are built from nomdubateau, and the same names
// decide whether the boat marker shows and whether a rename is refused.
QString nompolairemer(int etat)
{
    switch (etat) {
    case 0:
        return nomdubateau;
    case 1:
        return nomdubateau + QStringLiteral(" quiet sea");
    case 2:
        return nomdubateau + QStringLiteral(" rough sea");
    case 3:
        return nomdubateau + QStringLiteral(" roughest sea");
    default:
        return QString();
    }
}

bool estpolairedubateau(const QString &nom)
{
    for (int etat = 0; etat <= 3; ++etat) {
        if (nom == nompolairemer(etat))
            return true;
    }
    return false;
}

void monteunrang()
{
    tk::ComboBox *list = polairedubateau->ComboBox1;
    const int i = list->itemIndex();
    if (i >= 1)
        list->exchangeItems(i, i - 1);
}

// Climbs by neighbour swaps so the other entries keep their order: A, B, C with C selected becomes
// C, A, B, where one swap with the top would give C, B, A. The loop ends because the selection
// travels with its entry; index 0 or -1 does nothing.
void Tpolairedubateau::montepol()
{
    while (ComboBox1->itemIndex() >= 1)
        monteunrang();
}

void Tpolairedubateau::BitBtn2Click()
{
    if (ComboBox1->text().isEmpty())
        return;
    polaireencours = ComboBox1->text();
    polaireaffichee = ComboBox1->text();
    // A text given by code selects nothing: the entry of the polar loaded
    // is selected, so that it goes to the top as a chosen entry does.
    if (ComboBox1->itemIndex() < 0 || ComboBox1->itemText(ComboBox1->itemIndex()) != ComboBox1->text()) {
        const QString texte = ComboBox1->text();
        ComboBox1->setItemIndex(ComboBox1->findItem(texte));
        ComboBox1->setText(texte);
    }
    montepol();
    switch (RadioGroup2->itemIndex()) {
    case 0:
        textemode = QStringLiteral(" Full auto");
        break;
    case 1:
        textemode = QStringLiteral(" Auto with choice");
        break;
    case 2:
        textemode = QStringLiteral(" Auto with  confirmation");
        break;
    case 3:
        textemode = QStringLiteral(" Manual Edit");
        break;
    default:
        break;
    }
    lire1();
    dessinegraphe();
    setCaption(QStringLiteral("Polar of ") + polaireaffichee + textemode);
    Image1->setVisible(estpolairedubateau(polaireaffichee));
    nompolaire->setCaption(QStringLiteral("Polar of ") + polaireaffichee);
    enregistrepolaireencours();
}

void Tpolairedubateau::ComboBox1Change()
{
    // Saving comes first, while polaireencours still names the old polar; after BitBtn2Click the
    // cells would belong to the new one.
    enregistrer1();
    BitBtn2Click();
    CheckListBox1ClickCheck();
    CheckListBox2ClickCheck();
}

void Tpolairedubateau::ComboBox1Click()
{
    Rename1->setVisible(!estpolairedubateau(ComboBox1->text()));
}

void Tpolairedubateau::ComboBox1KeyPress(QKeyEvent *key, bool &accept)
{
    // No name can be typed, deleted or pasted; moving through the text,
    // through the list and on to the next control stays possible.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return;
    // Arrow keys carry no text and so pass through.
    if (!key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ||
        key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) ||
        key->matches(QKeySequence::Redo))
        accept = false;
}

void Tpolairedubateau::RadioGroup1Click()
{
    if (RadioGroup1->itemIndex() >= 0)
        ComboBox1->setText(nompolairemer(RadioGroup1->itemIndex()));
    BitBtn2Click();
    CheckListBox1ClickCheck();
    CheckListBox2ClickCheck();
}

void Tpolairedubateau::Rename1Click()
{
    if (!ComboBox1->hasSelectedText()) {
        tk::showMessage(QStringLiteral("No file selected !"));
        return;
    }
    if (RadioGroup2->itemIndex() != 3)
        return;
    if (!tk::askWarningYesNo(QStringLiteral("Rename this file ?")))
        return;
    const QString ancien = ComboBox1->text();
    if (estpolairedubateau(ancien))
        return;
    renam::renampol->showModal();
    const QString nouveau = renam::renampol->nname->text();
    if (nouveau.isEmpty() || renam::renomok != 1)
        return;
    if (!editpolaire::renommepolaire(ancien, nouveau))
        return;

    // The entry of the polar renamed goes, whatever entry is selected; it
    // stays while its file is still there (the new name was taken).
    const bool memefichier = ancien.compare(nouveau, Qt::CaseInsensitive) == 0;
    const int i = ComboBox1->findItem(ancien);
    // After a change of case only, "Alpha" to "alpha", the old path can still be found on a file
    // system that ignores case, so the file test alone would keep the stale entry.
    if (i >= 0 && (memefichier || !tk::files::exists(cheminpolaire(ancien))))
        ComboBox1->deleteItem(i);
    // A name already in the list is not added twice.
    if (ComboBox1->findItem(nouveau) < 0)
        ComboBox1->addItem(nouveau);
    ComboBox1->setText(nouveau);
    BitBtn2Click();
}

} // namespace lespolaires
