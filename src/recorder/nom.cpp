/*
 * Runs the dialog that names the boat and sees to it that polars exist for that name. The name is
 * read from the first line of fichiernom into lespolaires::nomdubateau, shown for editing, and on
 * Save checked, stored and written back. Saving also creates empty polars for the sea-state
 * variants that the list lacks. fichiernom must hold the path, and polairedubateau must exist,
 * before these handlers run.
 */
#include "recorder/nom.h"

#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"
#include "toolkit/model/files.h"

namespace nom {

namespace {

// The letters a to z as capitals; every other character as it stands.
QString majuscules(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        // Accented letters are left alone, so "éole" and "Éole" count as different names here,
        // while "eole" and "EOLE" match.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

// Case is ignored, so "Eole" finds a listed "EOLE" and no second polar is made for it.
bool danslaliste(const QString &name)
{
    return lespolaires::polairedubateau->ComboBox1->items().contains(name, Qt::CaseInsensitive);
}

// An empty polar written under name, with its export.
void creepolairevide(const QString &name)
{
    // Neither call below takes a name, so the shared polaireencours has to be set first.
    lespolaires::polaireencours = name;
    lespolaires::polairedubateau->tableau1vide();
    lespolaires::polairedubateau->enregistrer1();
}

} // namespace

Tnomboat::Tnomboat()
{
    setObjectName(QStringLiteral("nomboat"));
    setCaption(QStringLiteral("Boat Name"));
    setBorder(tk::BorderStyle::Dialog, tk::BorderIcon::SystemMenu);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(353, 161);
    Panel1 = new tk::Panel(this);
    Panel1->setBounds(0, 0, 353, 161);
    Panel1->setColor(tk::colours::skyBlue);
    Label1 = new tk::Label(Panel1, QStringLiteral("Boat Name "));
    Label1->setBounds(24, 46, 80, 20);
    LabeledEdit1 = new tk::Edit(Panel1);
    LabeledEdit1->setBounds(108, 40, 217, 28);
    LabeledEdit1->setMaxLength(100);
    Label1->setBuddy(LabeledEdit1);
    LabeledEdit1->onChange = [this] { LabeledEdit1Change(); };
    Button1 = new tk::Button(Panel1, QStringLiteral("Save"));
    Button1->setBounds(132, 96, 90, 30);
    Button1->onClick = [this] { Button1Click(); };
    QObject::connect(LabeledEdit1, &QLineEdit::returnPressed, this, [this] { tk::fire([this] { Button1Click(); }); });
    onClose = [this] { FormClose(); };
}

// The constructor only builds the controls; this has to run after it to load and show the stored
// name.
void Tnomboat::FormCreate()
{
    lirelenom();
    LabeledEdit1->setText(lespolaires::nomdubateau);
}

void Tnomboat::lirelenom()
{
    const auto lines = tk::files::readTextLines(fichiernom);
    // An unreadable file and one without lines both give an empty name; lines after the first are
    // ignored.
    if (!lines)
        lespolaires::nomdubateau.clear();
    else
        lespolaires::nomdubateau = lines->isEmpty() ? QString() : lines->first();
}

void Tnomboat::enregistre()
{
    using namespace lespolaires;
    const QString name = LabeledEdit1->text();
    // The name is the stem of the boat's polar files.
    if (!tk::files::isSafeFileName(name)) {
        tk::showMessage(QStringLiteral("A boat name cannot hold \"/\", \"\\\" or control characters !"));
        return;
    }
    // An unchanged name brings the message and skips the polar for the name itself; the variants
    // below are still checked and the save goes on.
    if (majuscules(name) == majuscules(nomdubateau))
        tk::showMessage(QStringLiteral("You don't change the name !"));
    else if (!danslaliste(name))
        creepolairevide(name);
    for (const QString &suffix :
         {QStringLiteral(" quiet sea"), QStringLiteral(" rough sea"), QStringLiteral(" roughest sea")}) {
        if (!danslaliste(name + suffix))
            creepolairevide(name + suffix);
    }
    // Replaced only now, because the comparison above needs the old name.
    nomdubateau = name;
    tk::files::writeTextLines(fichiernom, {nomdubateau});

    Tpolairedubateau *w = polairedubateau;
    w->ComboBox1->setText(nomdubateau);
    w->BitBtn2Click();
    w->RadioGroup2->setItemIndex(0);
    w->RadioGroup2Click();
    setModalResult(tk::ModalResult::Ok);
    listepolaires();
    w->nboat->setCaption(nomdubateau);
}

void Tnomboat::Button1Click()
{
    if (!LabeledEdit1->text().isEmpty())
        enregistre();
}

// Wired to onClose, so a name that was read from the file but is absent from the list gets its
// entry and an empty polar without Save being pressed.
void Tnomboat::FormClose()
{
    using namespace lespolaires;
    Tpolairedubateau *w = polairedubateau;
    w->ComboBox1->setText(nomdubateau);
    // No name on file: nothing to add to the polar list.
    if (nomdubateau.isEmpty() || danslaliste(nomdubateau))
        return;
    w->ComboBox1->addItem(nomdubateau);
    w->ComboBox1->setItemIndex(w->ComboBox1->count() - 1);
    w->ComboBox1->setText(nomdubateau);
    creepolairevide(nomdubateau);
    w->BitBtn2Click();
}

void Tnomboat::LabeledEdit1Change()
{
    using namespace lespolaires;
    polairedubateau->setCaption(QStringLiteral("Polar of ") + polaireaffichee + textemode);
    polairedubateau->nompolaire->setCaption(QStringLiteral("Polar of ") + polaireaffichee);
}

} // namespace nom
