// The recording modes, the recording switch and the data watchdog.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/lespolaires_looks.h"
#include "toolkit/dialogs.h"

#include <exception>
#include <utility>

namespace lespolaires {

using namespace looks;

namespace {

const QString nodata = QStringLiteral("No data");

// The button's caption is the recording state, and it has two forms, with and without the closing
// sign. A change of these texts must be made here as well.
bool lookon(const tk::Button *b)
{
    return b->caption() == QLatin1String("Recording ON") || b->caption() == QLatin1String("Recording ON >");
}

// The first entry of the polar list; empty when the list is.
QString premiereentree(const tk::ComboBox *list)
{
    return list->count() > 0 ? list->itemText(0) : QString();
}

} // namespace

// Changes the look only; the callers stop Timer1 themselves. The red font matters beyond the
// display, since both recording switches read anything but green as off.
void Tpolairedubateau::afficheoff()
{
    ListBox1->clearLines();
    ListBox1->setColor(red);
    ListBox1->addLine(QStringLiteral("STOP !!!"));
    nompolaire->setFontColor(red);
    enronof->setFontColor(red);
    enronof->setCaption(captionoff(knew));
}

// The counterpart of afficheoff(), and also look only: callers start Timer1. The emptied list
// makes Timer2Timer() count on its empty-list branch until a sentence arrives.
void Tpolairedubateau::afficheon()
{
    ListBox1->clearLines();
    ListBox1->setColor(silver);
    nompolaire->setFontColor(green);
    enronof->setFontColor(green);
    enronof->setCaption(captionon(knew));
}

// Mouse adjustment is dropped on every change of mode, and CheckBox1Click() is called to carry the
// cleared box into ajustsouris. Only manual edit shows the box again.
void Tpolairedubateau::RadioGroup2Click()
{
    CheckBox1->setChecked(false);
    CheckBox1Click();
    CheckBox1->setVisible(false);

    // The on look in the recording modes, once the port was opened; the
    // sentence list keeps its lines.
    const auto marque = [this] {
        if (Label23->color() != lime)
            return;
        enronof->setFontColor(green);
        enronof->setCaption(captionon(knew));
        nompolaire->setFontColor(green);
        ListBox1->setColor(silver);
    };
    const auto boites = [this](bool donnees, bool modifier, bool charger, bool mer) {
        GroupBox2->setVisible(donnees);
        GroupBox3->setVisible(modifier);
        GroupBox4->setVisible(charger);
        GroupBox5->setVisible(mer);
    };

    // In each mode the text of ComboBox1 is settled before BitBtn2Click() runs. The three
    // recording modes lock the grid and start Timer1; manual edit does the reverse.
    switch (RadioGroup2->itemIndex()) {
    case 0:
        Rename1->setVisible(false);
        textemode = QStringLiteral(" Full auto");
        boites(true, false, false, true);
        StringGrid1->setEnabled(false);
        // With no button selected the index is -1, and the text already in the list is kept.
        if (RadioGroup1->itemIndex() >= 0)
            ComboBox1->setText(nompolairemer(RadioGroup1->itemIndex()));
        BitBtn2Click();
        Timer1->setEnabled(true);
        marque();
        break;
    case 1:
        Rename1->setVisible(false);
        ComboBox1->setText(premiereentree(ComboBox1));
        textemode = QStringLiteral(" Auto with choice");
        boites(true, false, true, false);
        StringGrid1->setEnabled(false);
        BitBtn2Click();
        Timer1->setEnabled(true);
        marque();
        break;
    case 2:
        Rename1->setVisible(false);
        ComboBox1->setText(nomdubateau);
        RadioGroup1Click();
        textemode = QStringLiteral(" Auto with confirmation");
        boites(true, false, true, true);
        StringGrid1->setEnabled(false);
        BitBtn2Click();
        Timer1->setEnabled(true);
        marque();
        break;
    case 3:
        Rename1->setVisible(true);
        // Timer1 stops before the stopped look is shown, so the look and the recorder agree.
        Timer1->setEnabled(false);
        afficheoff();
        ComboBox1->setText(premiereentree(ComboBox1));
        textemode = QStringLiteral(" Manual Edit");
        boites(false, true, true, false);
        StringGrid1->setEnabled(true);
        BitBtn2Click();
        CheckBox1->setVisible(true);
        break;
    default:
        break;
    }

    // Read after the switch, because each mode may have put another name in ComboBox1. The two
    // calls at the end redraw the curves from the ticks.
    polaireaffichee = ComboBox1->text();
    Image1->setVisible(estpolairedubateau(polaireaffichee));
    nompolaire->setCaption(QStringLiteral("Polar of ") + polaireaffichee);
    CheckListBox1ClickCheck();
    CheckListBox2ClickCheck();
}

// Needs a connected port, and does nothing in manual edit. The font colour tells which way to
// switch: green stops the recorder, any other colour starts it.
void Tpolairedubateau::enronofClick()
{
    const bool ouvert = configurerleport::confport->portgps->connected();
    if (!ouvert) {
        tk::showMessage(QStringLiteral("Select a COM Port with Nmea0183 data"));
        return;
    }
    if (RadioGroup2->itemIndex() == 3)
        return;
    if (enronof->fontColor() == green) {
        Timer1->setEnabled(false);
        afficheoff();
    } else {
        Timer1->setEnabled(true);
        afficheon();
    }
}

// The same switch as enronofClick(), but stopping needs a yes, and with a closed port it does
// nothing and shows no message.
void Tpolairedubateau::nompolaireClick()
{
    if (RadioGroup2->itemIndex() == 3 || !configurerleport::confport->portgps->connected())
        return;
    if (nompolaire->fontColor() == green) {
        if (tk::askWarningYesNo(QStringLiteral("Stop recording"))) {
            Timer1->setEnabled(false);
            afficheoff();
        }
    } else {
        Timer1->setEnabled(true);
        afficheon();
    }
}

// The hint is chosen anew at each move, since the caption may have changed in the meantime.
void Tpolairedubateau::enronofMouseMove()
{
    enronof->setHint(lookon(enronof) ? QStringLiteral("Click to turn OFF recording")
                                     : QStringLiteral("Click to turn ON recording"));
}

// Stops Timer1 as well as blanking the readings, so old values are neither shown nor recorded.
// Timer2Timer() starts the timer again once sentences return.
void pasdedonnees()
{
    Tpolairedubateau *w = polairedubateau;
    w->Timer1->setEnabled(false);
    for (tk::Label *l : {w->anglemoyvent, w->vmoyvent, w->vmoy, w->vmoypourcent, w->Label15, w->Label16, w->Label14})
        l->setCaption(QString());
    w->Label17->setCaption(QStringLiteral("No wind data !"));
    w->Label18->setCaption(QStringLiteral("No speed data !"));
}

void Tpolairedubateau::Timer2Timer()
{
    // The port belongs to the settings window, created after this one.
    comport::ComPort *port = configurerleport::confport ? configurerleport::confport->portgps : nullptr;
    if (!port)
        return;
    // The first line is the newest sentence that has arrived.
    port->readWaiting();
    const bool enregistre = lookon(enronof) && RadioGroup2->itemIndex() != 3;

    // While recording is on, a closed port is opened again on every tick,
    // so that an instrument plugged back in is picked up, also while the
    // box of an earlier failure is open: that box closes once the port
    // opens. A failure does not stop the counting below; it ends the tick.
    std::exception_ptr echec;
    if (enregistre && !port->connected() && comport::ComPort::isNamed(port->port())) {
        try {
            port->openRetrying();
        } catch (...) {
            echec = std::current_exception();
        }
    }

    // A sentence that reached the list since the last tick is no silence,
    // even when the list was emptied since (the recorder empties it at 10
    // lines): the tick takes it for the first line.
    const QString entretemps = std::exchange(trameentretemps, QString());
    if (ListBox1->count() > 0 || !entretemps.isEmpty()) {
        const QString top = ListBox1->count() > 0 ? ListBox1->line(0) : entretemps;
        // The recorder never runs on a closed port: it would record frozen values.
        if (top != nodata && top != QLatin1String("Closed") && enregistre && port->connected())
            Timer1->setEnabled(true);
        if (top != dernieretrame) {
            dernieretrame = top;
            compteurinactif = 0;
        } else if (compteurinactif < 100) {
            ++compteurinactif;
        }
        if (compteurinactif >= 4)
            dernieretrame = nodata;
    } else {
        if (compteurinactif < 100)
            ++compteurinactif;
        if (compteurinactif >= 5)
            dernieretrame = nodata;
    }

    if (dernieretrame == nodata) {
        // Samples taken before the silence are never averaged with those
        // that come after it.
        echantillonsvent.fill(Tvent{});
        echantillonsvitesse.fill(0);
        nbvent = 0;
        nbvitesse = 0;
        if (ListBox1->count() > 0)
            ListBox1->setLine(0, nodata);
        else
            ListBox1->addLine(nodata);
        pasdedonnees();
    }
    if (echec)
        std::rethrow_exception(echec);
}

} // namespace lespolaires
