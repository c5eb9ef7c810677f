// The settings window's controls: each choice takes effect at once.

#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "instruments/model/settingsfiles.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "recorder/model/lespolaires_looks.h"
#include "recorder/nom.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"

#include <QDir>

namespace configurerleport {

namespace {

using tk::colours::green;

// The recorder's sample windows start again.
void remetcompteurs()
{
    // Only the counts go back to zero; the samples already taken are not touched here.
    lespolaires::nbvitesse = 0;
    lespolaires::nbvent = 0;
}

// A filter group's choice: its variable, the main window's readout of it,
// and the recorder's sample windows started again when asked.
void filtre(const settingsfiles::Choix &choix, tk::RadioGroup *group, std::uint8_t &variable, tk::Label *readout,
            const QString &prefix, bool reset)
{
    const int i = group->itemIndex();
    // With no item chosen the index is negative: the variable, the sample windows and the readout
    // all stay as they were.
    if (i < 0)
        return;
    // The cast keeps one byte, so the values of a choice have to stay within 0 to 255: 256 would
    // be stored as 0.
    variable = static_cast<std::uint8_t>(choix.valeur(i, variable));
    if (reset)
        remetcompteurs();
    // The byte is promoted to int, so it shows as digits and not as a character: 10 after "Avg / "
    // reads "Avg / 10".
    readout->setCaption(prefix + QString::number(variable));
}

// One click on a tolerance box's arrows.
void tolerance(settingsfiles::Tolerance kind, tk::Edit *box, const tk::UpDown *arrows, int newValue,
               tk::UpDownDirection direction, double &variable)
{
    // The step starts from the text in the box, so a value typed by hand counts even if the arrows
    // never saw it.
    const double v = GPS::texteenreel(box->text());
    std::optional<double> next;
    // The arrows' own position serves only as a range check; the new value comes from pas, not
    // from newValue.
    if (newValue >= arrows->min() && newValue <= arrows->max() && direction != tk::UpDownDirection::None)
        next = settingsfiles::pas(kind, v, direction == tk::UpDownDirection::Up);
    // Without a step the text stays as typed, but the variable still takes its value.
    if (!next) {
        variable = v;
        return;
    }
    box->setText(GPS::reelentexte(3, 1, *next));
    // The variable gets the step itself, not the text form just put in the box.
    variable = *next;
}

} // namespace

// The click changes the value in memory only; enregistreecartvvent is what writes it to its file.
void Tconfport::RadioGroup1Click()
{
    filtre(settingsfiles::choixecartvvent(), RadioGroup1, lespolaires::seuilecartvvent,
           lespolaires::polairedubateau->ecartvvent, QStringLiteral("Dif swind "), true);
}

void Tconfport::RadioGroup2Click()
{
    switch (RadioGroup2->itemIndex()) {
    case 0:
        lespolaires::donnevent = 0;
        break;
    case 1:
        lespolaires::donnevent = 1;
        // The true wind texts decoded so far are dropped; an MWV sentence whose reference is not R
        // can fill them again.
        GPS::ventreelvitesse.clear();
        GPS::ventreelangle.clear();
        break;
    default:
        break;
    }
}

void Tconfport::RadioGroup3Click()
{
    // Unlike filtre there is no early return here: an index of -1 for no choice is passed on to
    // valeur as well.
    lespolaires::donnevitesse = settingsfiles::choixdonnevitesse().valeur(RadioGroup3->itemIndex(), -1);
}

void Tconfport::RadioGroup4Click()
{
    // The order must match the items of RadioGroup4, since the index picks the folder: item 1
    // gives "maxs/".
    static const char *const folders[] = {"ocpn/", "maxs/", "qtv/"};
    const int i = RadioGroup4->itemIndex();
    if (i >= 0 && i < 3)
        reptype = QString::fromLatin1(folders[i]);
}

void Tconfport::RadioGroup5Click()
{
    filtre(settingsfiles::choixecart(), RadioGroup5, lespolaires::seuilecart, lespolaires::polairedubateau->ecartv,
           QStringLiteral("Dif sboat "), true);
}

void Tconfport::RadioGroup6Click()
{
    filtre(settingsfiles::choixmoyenne(), RadioGroup6, lespolaires::dureemoyenne, lespolaires::polairedubateau->Label19,
           QStringLiteral("Avg / "), true);
}

void Tconfport::RadioGroup7Click()
{
    filtre(settingsfiles::choixecartdirvent(), RadioGroup7, lespolaires::seuilecartdirvent,
           lespolaires::polairedubateau->ecartdirvent, QStringLiteral("Dif dirwind "), true);
}

void Tconfport::RadioGroup8Click()
{
    // The blend weight leaves the sample windows as they are.
    filtre(settingsfiles::choixkpourcent(), RadioGroup8, lespolaires::kpourcent, lespolaires::polairedubateau->pourcent,
           QStringLiteral("% "), false);
}

void Tconfport::CheckListBox1Click()
{
    // The RMC flag itself reaches the decoder when the window closes.
    controlevitesse();
    enregistredonnevitesse();
}

void Tconfport::CheckListBox2Click()
{
    // This copies the boxes of both lists into phrases, which the decoder reads for each sentence,
    // so the RMC box is carried over too. The two checks then run with the flags up to date.
    enregistrephases();
    controlevitesse();
    controlevent();
    enregistredonnevitesse();
}

void Tconfport::CheckBox2Click()
{
    lespolaires::knew = CheckBox2->checked() ? 1 : 0;
    // The switch's look says whether recording is on: its green font.
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    // The font is only read here; anything that recolours the switch also changes which caption is
    // chosen.
    const bool on = w->enronof->fontColor() == green;
    w->enronof->setCaption(on ? lespolaires::looks::captionon(lespolaires::knew)
                              : lespolaires::looks::captionoff(lespolaires::knew));
}

std::optional<QString> Tconfport::choisirdossier()
{
    QString start = Label1->caption();
    // No folder yet: the user's home folder.
    if (start.isEmpty() || start == QLatin1String("C:\\"))
        start = QDir::homePath();
    // An empty result means no folder was chosen, and each caller decides what follows:
    // CheckBox1Click unticks its box, Changethisdirectory1Click keeps the former folder.
    return tk::dialogs().chooseFolder(QStringLiteral("Send the exported polars to"), start);
}

void Tconfport::CheckBox1Click()
{
    // The caption of Label1 is the stored folder itself, so the user is asked only when it is
    // empty.
    if (CheckBox1->checked() && Label1->caption().isEmpty()) {
        if (const auto folder = choisirdossier()) {
            Label1->setCaption(*folder);
            Label1->setVisible(true);
        } else {
            Label1->setCaption(QString());
            CheckBox1->setChecked(false);
            Label1->setVisible(false);
        }
    } else if (CheckBox1->checked()) {
        Label1->setVisible(true);
    } else {
        // Unticking forgets the folder, so the next tick asks for one again.
        Label1->setCaption(QString());
        Label1->setVisible(false);
    }
    // The box is tested afresh because giving up the folder choice above has unticked it.
    if (CheckBox1->checked() && !Label1->caption().isEmpty())
        lespolaires::enregistrepolaireencours();
}

void Tconfport::Changethisdirectory1Click()
{
    if (const auto folder = choisirdossier())
        Label1->setCaption(*folder);
    if (CheckBox1->checked() && !Label1->caption().isEmpty())
        lespolaires::enregistrepolaireencours();
}

void Tconfport::Seethefilesinthatdirectory1Click()
{
    // Only a look at the folder: nothing is opened.
    tk::dialogs().openFile(QStringLiteral("The files in that directory"), Label1->caption(),
                           QStringLiteral("pol (*.pol)"));
}

void Tconfport::UpDown1ChangingEx(bool &allowChange, int newValue, tk::UpDownDirection direction)
{
    // The arrows' move is neither refused nor altered; tolerance works on the box and the variable
    // alone.
    Q_UNUSED(allowChange);
    tolerance(settingsfiles::Tolerance::VitesseVent, Edit1, UpDown1, newValue, direction, lespolaires::rangesw);
}

void Tconfport::UpDown2ChangingEx(bool &allowChange, int newValue, tk::UpDownDirection direction)
{
    Q_UNUSED(allowChange);
    tolerance(settingsfiles::Tolerance::AngleVent, Edit2, UpDown2, newValue, direction, lespolaires::rangeaw);
}

void Tconfport::BitBtn1Click()
{
    nom::nomboat->showModal();
}

void Tconfport::BitBtn2Click()
{
    // Set before showModal, which opens the window, so that no earlier choice is still there when
    // it appears.
    choixdescouleurs::choixcouleur = 0;
    choixdescouleurs::lescoul->showModal();
}

} // namespace configurerleport
