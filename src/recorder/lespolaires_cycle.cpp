// The main window's life cycle: creation, activation, closing, and the
// buttons that open the other windows.

#include "current/affichecourant.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "instruments/model/configfiles.h"
#include "instruments/terminal.h"
#include "recorder/editpolaire.h"
#include "recorder/f_aide.h"
#include "recorder/lespolaires.h"
#include "recorder/model/lespolaires_looks.h"
#include "recorder/nom.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/errors.h"
#include "toolkit/model/files.h"

#include <exception>

namespace lespolaires {

using namespace looks;

// Builds the main window's starting state, brings it in line with the boat, the settings window
// and the port at each activation, and on closing saves the colours and the current polar before
// the program ends. cheminsconfig runs inside FormCreate, ahead of lirecouleurs and lire1.
// FormActivate counts its runs in nbactivations, so that the first one alone may ask for the
// boat's name or choose a mode, while the port is looked at again on later ones. The button
// handlers only prepare and show the other windows, some modal and some left open beside this one.
void cheminsconfig()
{
    const QString dir = tk::files::programFolder() + QStringLiteral("config/");
    // Each entry points to a path variable, and the assignment writes through that pointer. The
    // name is simply appended, so dir has to end in a slash.
    for (const configurerleport::Fichierconfig &f : configurerleport::fichiersconfig())
        *f.chemin = dir + QLatin1String(f.nom);
}

void Tpolairedubateau::FormCreate()
{
    // Recorder state.
    typevent.clear();
    vitesseretenue = 0;
    vitesseprecedente = 0;
    compteurinactif = 0;
    nbactivations = 0;
    nbvitesse = 0;
    nbvent = 0;
    echantillonsvitesse.fill(0);
    setCellules(polarfile::Cells{});
    echantillonsvent.fill(Tvent{});

    // Instrument values.
    GPS::effacevaleurs();

    // Mouse adjustment off.
    CheckBox1->setChecked(false);
    // MouseUp changes a point only while this is 1.
    ajustsouris = 0;

    cheminsconfig();
    // Rows count from 1, so 0 stands for no row and makes MouseUp return at once.
    lignechoisie = 0;

    // The window already shows "Typical": no click.
    RadioGroup1->setItemIndex(0);
    BitBtn2->setVisible(false);
    GroupBox5->setVisible(true);

    // Every cell starts with speed 0 and its column's wind speed as label; dessinepointpolaire
    // later finds the curve from that label.
    tablepolaire = Ttablepolaire{};
    for (int c = 1; c <= polargrid::kColumns; ++c)
        for (int r = 1; r <= polargrid::kRows; ++r)
            tablepolaire(c, r) = Tcasepolaire{0, polargrid::windSpeed(c)};

    entetestableau1();
    StringGrid1->setVisible(true);
    StringGrid1->setEnabled(false);

    reppolaires = tk::files::programFolder() + QStringLiteral("polaires/");
    listepolaires();
    lirecouleurs();
    dessinegraphe();
    lire1();
    // The same text Timer2Timer uses as its mark for silence, so a first tick that finds no
    // sentence already counts as silent.
    dernieretrame = QStringLiteral("No data");
}

void Tpolairedubateau::FormActivate()
{
    using configurerleport::confport;

    confport->liretypepol();
    // The count stops at 255, because one that wrapped round to 1 would run the first-activation
    // steps again.
    if (nbactivations < 255)
        ++nbactivations;
    nom::nomboat->lirelenom();

    if (nbactivations == 1 && nomdubateau.isEmpty()) {
        // The first start: ask for the boat's name.
        nom::nomboat->showModal();
        // Without a name there is no polar to work on; the return keeps the rest of this
        // activation from running.
        if (nomdubateau.isEmpty()) {
            tk::showMessage(QStringLiteral("A name is require !"));
            tk::endProgram();
            return;
        }
        creepolairesmer();
        polaireencours = nomdubateau;
        // Mode 3 is the manual one: RadioGroup2Click stops Timer1 and puts up the off look, so the
        // recorder is idle when BitBtn3Click opens the settings.
        RadioGroup2->setItemIndex(3);
        RadioGroup2Click();
        confport->RadioGroup4Click();
        BitBtn3Click();
        return;
    }

    Rename1->setVisible(false);
    // RadioGroup2Click is not called on this path, so the mode's text, the polar's name and the
    // caption are set here directly.
    if (nbactivations == 1) {
        RadioGroup2->setItemIndex(0);
        polaireencours = nomdubateau;
        lire1();
        textemode = QStringLiteral(" Full auto");
        polaireaffichee = nomdubateau;
        nompolaire->setCaption(QStringLiteral("Polar of ") + polaireaffichee);
        Image1->setVisible(true);
    }

    switch (confport->RadioGroup2->itemIndex()) {
    case 0:
        Label12->setCaption(QStringLiteral("Real"));
        break;
    case 1:
        Label12->setCaption(QStringLiteral("Apparent"));
        break;
    default:
        break;
    }
    switch (confport->RadioGroup3->itemIndex()) {
    // No speed source is chosen. This also blanks the Label12 text set by the switch above, so the
    // two switches must keep their order.
    case -1:
        Label12->setCaption(QString());
        Label13->setCaption(QString());
        Label17->setCaption(QStringLiteral("No wind data !"));
        Label18->setCaption(QStringLiteral("No speed data !"));
        Timer1->setEnabled(false);
        break;
    case 0:
        Label13->setCaption(QStringLiteral("Speedo"));
        break;
    case 1:
        Label13->setCaption(QStringLiteral("GPS"));
        break;
    default:
        break;
    }

    Image1->setVisible(polaireaffichee == nomdubateau);
    setCaption(QStringLiteral("Polar of ") + polaireaffichee + textemode);
    confport->FormActivate();

    // A packet runs from the dollar sign to the line feed, as NMEA 0183 sentences do. Both marks
    // are set before the port is opened below.
    ComDataPacket1.startString = QStringLiteral("$");
    ComDataPacket1.stopString = QStringLiteral("\n");

    comport::ComPort *port = confport->portgps;
    if (!comport::ComPort::isNamed(port->port())) {
        tk::showMessage(QStringLiteral("No port COM !"));
        lookferme();
    }
    if (!port->connected())
        lookferme();
    // The closed look is already up, so it stays if the port has no name or open() does not return
    // normally. A port that is already connected skips both steps.
    if (!port->connected() && comport::ComPort::isNamed(port->port())) {
        port->open();
        lookouvert();
    }
    appliquecouleurs();
}

// Adds "Closed" to the sentence list as a line; Timer2Timer compares with that exact text and does
// not start Timer1 on it.
void Tpolairedubateau::lookferme()
{
    nompolaire->setFontColor(red);
    enronof->setCaption(captionoff(knew));
    enronof->setFontColor(red);
    ListBox1->setColor(red);
    ListBox1->addLine(QStringLiteral("Closed"));
}

void Tpolairedubateau::lookouvert()
{
    enronof->setCaption(captionon(knew));
    enronof->setFontColor(green);
    // RadioGroup2Click puts on the recording look only if it finds this lime, and lookferme leaves
    // the colour as it is.
    Label23->setColor(lime);
    nompolaire->setFontColor(green);
    ListBox1->setColor(silver);
    ListBox1->clearLines();
}

void enregistrepolaireencours()
{
    Tpolairedubateau *w = polairedubateau;
    // In mode 0 polaireencours stands as it is; in the others the name in ComboBox1 replaces it,
    // which must happen before enregistrer1.
    if (w->RadioGroup2->itemIndex() != 0)
        polaireencours = w->ComboBox1->text();
    w->enregistrer1();
}

void Tpolairedubateau::FormCloseQuery(bool &canClose)
{
    // Stopped here already, so that no recorder tick falls between the request to close and the
    // saving in FormClose.
    Timer1->setEnabled(false);
    canClose = true;
}

void Tpolairedubateau::FormClose()
{
    terminal::defilement = false;
    // Whatever the saving meets, the port is closed and the program ends.
    try {
        enregistrecouleurs();
        enregistrepolaireencours();
    } catch (const tk::SilentAbort &) {
    } catch (const std::exception &e) {
        tk::showError(QString::fromStdString(e.what()));
    }
    Timer1->setEnabled(false);
    configurerleport::confport->portgps->close();
    tk::endProgram();
}

void Tpolairedubateau::BitBtn3Click()
{
    configurerleport::confport->showModal();
}

void Tpolairedubateau::Label25Click()
{
    // showModal returns only once the window is closed, so affichetout then restores the full
    // settings for the next opening by BitBtn3Click.
    configurerleport::confport->afficheportseul();
    configurerleport::confport->showModal();
    configurerleport::confport->affichetout();
}

void Tpolairedubateau::BitBtn8Click()
{
    // One window serves two buttons, told apart by this argument: 1 here, 0 in BitBtn5Click.
    editpolaire::editpol->init(1);
    editpolaire::editpol->showModal();
}

void Tpolairedubateau::BitBtn5Click()
{
    editpolaire::editpol->init(0);
    editpolaire::editpol->showModal();
}

void Tpolairedubateau::StringGrid1Click()
{
    BitBtn5Click();
}

void Tpolairedubateau::BitBtn1Click()
{
    f_aide::aide->show();
    f_aide::aide->raise();
    f_aide::aide->activateWindow();
}

void Tpolairedubateau::Button1Click()
{
    terminal::defilement = true;
    terminal::leterminal->show();
    terminal::leterminal->raise();
    terminal::leterminal->activateWindow();
}

void Tpolairedubateau::ecourantClick()
{
    affichecourant::Tafcourant *w = affichecourant::afcourant;
    if (w->isVisible()) {
        w->hide();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

} // namespace lespolaires
