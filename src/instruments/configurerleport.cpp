// The settings window: its creation, activation and closing, and the
// checks of the speed and wind sources. Its components are made frame by
// frame in configurerleport_components.cpp.

#include "instruments/configurerleport.h"

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace configurerleport {

namespace {

using tk::colours::lime;
using tk::colours::red;
using tk::colours::skyBlue;

// The timer rule of the speed check, by the main window's recording mode:
// the recording modes run the recorder unless the sentence list shows the
// off look, Manual Edit stops it, no mode leaves it alone.
void regletimer()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    const int mode = w->RadioGroup2->itemIndex();
    if (mode >= 0 && mode <= 2) {
        if (w->ListBox1->color() != red)
            w->Timer1->setEnabled(true);
    } else if (mode == 3) {
        w->Timer1->setEnabled(false);
    }
}

} // namespace

Tconfport::Tconfport()
{
    setObjectName(QStringLiteral("confport"));
    setCaption(QStringLiteral("Configure "));
    setBorder(tk::BorderStyle::Single, tk::BorderIcon::SystemMenu);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(1001, 404);
    setColor(skyBlue);
    createComponents();
    // FormCreate is not hooked up here. It writes to the main window through polairedubateau,
    // which must therefore exist before FormCreate is called.
    onActivate = [this] { FormActivate(); };
    onClose = [this] { FormClose(); };
}

void Tconfport::FormCreate()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    nbechantillons.fill(0);
    choisirleportenrgps();
    // The port stays closed until the main window's activation opens it.
    portgps->setPort(nomportgps);
    // vitesseport holds the speed as text, the same text that selects the entry of ComComboBox2;
    // the port needs it as a number.
    portgps->setBaudRate(comport::baudRateOf(vitesseport));
    w->Label23->setCaption(nomportgps);

    lirerangesw();
    lirerangeaw();
    choisirphases();
    lirerecup();
    liredonnevent();
    liredonnevitesse();
    liretypepol();
    lireecart();
    lireecartvvent();
    lireecartdirvent();
    liremoyenne();
    lirekpourcent();
    lireknew();

    // Reads the item indexes of both source groups, so it has to follow the readers of the wind
    // and speed sources.
    affichesources(true);

    // A folder name in Label1 is what ticks the box. The handler is called directly, so it runs
    // whether or not setChecked changed anything.
    CheckBox1->setChecked(!Label1->caption().isEmpty());
    CheckBox1Click();
}

void Tconfport::FormActivate()
{
    setCaption(QStringLiteral("Configure "));
    choisirleportenrgps();
    // A name that the system does not list (a pseudo-terminal, a device
    // plugged in later) is shown as typed, so that closing keeps it.
    if (!ComComboBox1->selectText(nomportgps) && !nomportgps.isEmpty())
        ComComboBox1->setText(nomportgps);
    ComComboBox2->selectText(vitesseport);

    liredonnevitesse();
    choisirphases();
    liredonnevent();

    // Both checks look at the sentence lists and reach this window through confport, so they come
    // after choisirphases, and confport must already be set. Either one can show a message box
    // during the activation.
    controlevitesse();
    controlevent();

    lireecart();
    lireecartvvent();
    lireecartdirvent();
    liremoyenne();
    lirekpourcent();
    lirerangesw();
    lirerangeaw();
    lireknew();

    // Comes last because it copies the texts of Edit1 and Edit2 and the filter variables, which
    // the readers above have to fill first.
    affichereglages();
}

// Saves the settings first, then brings the port in line with them, and finally refreshes the main
// window. The port part works with nomportgps, so enregistreleportgps has to stay ahead of it.
void Tconfport::FormClose()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    enregistrerangesw();
    enregistrerangeaw();
    enregistrekpourcent();
    enregistremoyenne();
    enregistreecart();
    enregistreecartvvent();
    enregistreecartdirvent();
    enregistredonnevent();
    enregistredonnevitesse();
    enregistrerecup();
    enregistreleportgps();
    enregistrephases();
    enregistretypepol();
    enregistreknew();

    w->Label23->setCaption(nomportgps);
    // A port given no name is closed, never opened under "None".
    if (portgps->connected() && !comport::ComPort::isNamed(nomportgps))
        portgps->close();
    portgps->setPort(nomportgps);
    // A port that is still connected is not opened a second time, and one without a name stays
    // closed.
    if (!portgps->connected() && comport::ComPort::isNamed(portgps->port())) {
        portgps->open();
        w->Label23->setColor(lime);
    }

    // With false, a missing speed source leaves the wind label as it is.
    affichesources(false);
    affichereglages();
    lespolaires::nbvitesse = 0;
    lespolaires::nbvent = 0;
}

// An index of -1 (no source) falls to the default branches: the wind switch then leaves Label12
// alone, while the speed switch empties Label13 and shows the warning. The wind switch runs first,
// so at creation with wind index 0 and no speed source Label12 gets "Réel" and is then emptied; at
// closing it would keep "Réel".
void Tconfport::affichesources(bool creation)
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    switch (RadioGroup2->itemIndex()) {
    case 0:
        w->Label12->setCaption(QStringLiteral("Réel"));
        break;
    case 1:
        w->Label12->setCaption(QStringLiteral("Apparent"));
        break;
    default:
        break;
    }
    switch (RadioGroup3->itemIndex()) {
    case 0:
        w->Label13->setCaption(QStringLiteral("Speedo"));
        break;
    case 1:
        w->Label13->setCaption(QStringLiteral("GPS"));
        break;
    default:
        // Only the creation empties the wind label too.
        if (creation)
            w->Label12->setCaption(QString());
        w->Label13->setCaption(QString());
        w->Label15->setCaption(QStringLiteral("No speed data !"));
        break;
    }
}

void Tconfport::affichereglages()
{
    using namespace lespolaires;
    Tpolairedubateau *w = polairedubateau;
    // The two ranges come from the edit boxes and the other filters from variables, so a range
    // shows exactly as it stands in its box.
    w->rangeswind->setCaption(QStringLiteral("Swind : ") + Edit1->text());
    w->rangedwind->setCaption(QStringLiteral("Dwind : ") + Edit2->text());
    w->pourcent->setCaption(QStringLiteral("% ") + QString::number(kpourcent));
    w->Label19->setCaption(QStringLiteral("Avg / ") + QString::number(dureemoyenne));
    // Two blanks after "Dif sboat", one after "Dif swind": the readouts have
    // always read so. Do not make them alike.
    w->ecartv->setCaption(QStringLiteral("Dif sboat  ") + QString::number(seuilecart));
    w->ecartvvent->setCaption(QStringLiteral("Dif swind ") + QString::number(seuilecartvvent));
    w->ecartdirvent->setCaption(QStringLiteral("Dif dirwind ") + QString::number(seuilecartdirvent));
    w->nboat->setCaption(nomdubateau);
}

void Tconfport::afficheportseul()
{
    // GroupBox1 is left out of the list and so stays visible. At its design place, 0, 0 with 369
    // by 89, it gives a window of 369 by 89.
    for (tk::ControlBase *c :
         std::initializer_list<tk::ControlBase *>{BitBtn1, BitBtn2, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        c->setVisible(false);
    // The window shrinks around the "Port COM" frame.
    setFixedSize(GroupBox1->left() + GroupBox1->width(), GroupBox1->top() + GroupBox1->height());
}

void Tconfport::affichetout()
{
    for (tk::ControlBase *c :
         std::initializer_list<tk::ControlBase *>{BitBtn1, BitBtn2, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        c->setVisible(true);
    // The same size as in the constructor; the two have to be changed together.
    setFixedSize(1001, 404);
}

void cochephrases()
{
    Tconfport *f = confport;
    f->CheckListBox1->setChecked(0, phrases[0] == 1);
    // phrases holds RMC at 0 and the instruments from 1 on, hence the shift by one: item 1 of the
    // list, VHW, is phrases[2].
    for (int i = 0; i < 4; ++i)
        f->CheckListBox2->setChecked(i, phrases[static_cast<std::size_t>(i + 1)] == 1);

    const bool rmc = f->CheckListBox1->checked(0);
    const bool vhw = f->CheckListBox2->checked(1);
    // With a single speed sentence the choice is forced and locked: VHW alone selects item 0
    // (speedo), RMC alone item 1 (GPS). With both, the group is unlocked and its selection stays
    // as it was, even if that is -1.
    if (!rmc && !vhw) {
        f->RadioGroup3->setItemIndex(-1);
        f->RadioGroup3->setEnabled(false);
    } else if (!rmc) {
        f->RadioGroup3->setItemIndex(0);
        f->RadioGroup3->setEnabled(false);
    } else if (!vhw) {
        f->RadioGroup3->setItemIndex(1);
        f->RadioGroup3->setEnabled(false);
    } else {
        f->RadioGroup3->setEnabled(true);
    }

    // Either wind sentence is enough, MWV (item 0) or VWR (item 2). A selection of -1 is not
    // replaced here; controlevent does that.
    if (f->CheckListBox2->checked(0) || f->CheckListBox2->checked(2)) {
        f->RadioGroup2->setEnabled(true);
    } else {
        f->RadioGroup2->setItemIndex(-1);
        f->RadioGroup2->setEnabled(false);
    }
}

// Applies the same four cases as cochephrases, but also carries them over to the main window: its
// labels, its timer and the speed texts.
void controlevitesse()
{
    Tconfport *f = confport;
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    const bool rmc = f->CheckListBox1->checked(0);
    const bool vhw = f->CheckListBox2->checked(1);
    if (!rmc && !vhw) {
        f->RadioGroup3->setItemIndex(-1);
        f->RadioGroup3->setEnabled(false);
        w->Label13->setCaption(QString());
        w->Label12->setCaption(QString());
        w->Label18->setCaption(QStringLiteral("No speed data !"));
        w->Label17->setCaption(QStringLiteral("No wind data ! "));
        w->Timer1->setEnabled(false);
        GPS::vitessegps.clear();
        GPS::vitessespeedo.clear();
        // Shown last, so that the labels are set, the timer stopped and the old speeds cleared
        // before the user is asked to act. The return keeps the code below to cases with at least
        // one speed sentence.
        tk::showMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
        return;
    }
    if (!rmc) {
        f->RadioGroup3->setItemIndex(0);
        // Without RMC the ground speed takes the speedo's number. This is a single copy made at
        // the time of the check, not a lasting link between the two.
        GPS::valvitessegps = GPS::valvitessespeedo;
        w->Label13->setCaption(QStringLiteral("Speedo"));
        f->RadioGroup3->setEnabled(false);
        regletimer();
    } else if (!vhw) {
        w->Label13->setCaption(QStringLiteral("GPS"));
        f->RadioGroup3->setItemIndex(1);
        regletimer();
        f->RadioGroup3->setEnabled(false);
    } else {
        // With both sentences the user's choice stands, so neither the selection, the label nor
        // the timer is touched.
        f->RadioGroup3->setEnabled(true);
    }
}

void controlevent()
{
    Tconfport *f = confport;
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    if (!f->CheckListBox2->checked(0) && !f->CheckListBox2->checked(2)) {
        f->RadioGroup2->setItemIndex(-1);
        f->RadioGroup2->setEnabled(false);
        w->Label14->setCaption(QString());
        w->Label16->setCaption(QString());
        w->Label17->setCaption(QStringLiteral("No wind data ! "));
        w->Label18->setCaption(QStringLiteral("No speed data !"));
        w->Timer1->setEnabled(false);
        // Real and apparent values are both cleared, so no old wind text is left behind when
        // neither MWV nor VWR is selected.
        GPS::ventappvitesse.clear();
        GPS::ventreelvitesse.clear();
        GPS::ventappangle.clear();
        GPS::ventreelangle.clear();
        tk::showMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
        return;
    }
    f->RadioGroup2->setEnabled(true);
    // Replaces the -1 left by an earlier lack of wind sentences with item 0, real wind; a choice
    // of apparent wind (1) is kept.
    if (f->RadioGroup2->itemIndex() < 0)
        f->RadioGroup2->setItemIndex(0);
    // A red list means the timer is not started here; a timer already running is not stopped
    // either.
    if (w->ListBox1->color() != red)
        w->Timer1->setEnabled(true);
}

} // namespace configurerleport
