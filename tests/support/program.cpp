/*
 * Gives each test the program's windows over cleared global state. The constructor resets the
 * variables before preparing the application, create() builds the windows, and the destructor
 * takes them down.
 */
#include "support/program.h"

#include "app/venlirov4_2.h"
#include "comport/comcombobox.h"
#include "instruments/GPS.h"
#include "instruments/configurerleport.h"
#include "instruments/terminal.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "toolkit/form.h"

namespace testenv {

void resetUnitState()
{
    using namespace lespolaires;
    nomdubateau.clear();
    polaireencours.clear();
    polaireaffichee.clear();
    textemode.clear();
    knew = kpourcent = seuilecart = seuilecartvvent = seuilecartdirvent = dureemoyenne = donnevent = 0;
    donnevitesse = 0;
    rangesw = rangeaw = 0;
    choixdescouleurs::lescouleurs.fill(0);
    choixdescouleurs::choixcouleur = 0;
    configurerleport::phrases.fill(0);
    configurerleport::nomportgps.clear();
    configurerleport::vitesseport.clear();
    configurerleport::reptype.clear();
    configurerleport::nbechantillons.fill(0);
    GPS::echantillons = {};
    GPS::moyennesgps = {};
    terminal::defilement = false;
    // The port list never depends on the machine the tests run on.
    comport::setSystemPortsForTest(QStringList{});
    tk::resetProgramEnded();
}

Program::Program(bool withDataFolders) : folder(withDataFolders)
{
    resetUnitState();
    venlirov4_2::prepareApplication();
}

void Program::create()
{
    venlirov4_2::creefenetres();
    // Set only after the windows exist, so that a test which never calls create() destroys
    // nothing.
    created_ = true;
}

// This body runs before the members are destroyed, so the windows go while the scripted dialogs
// are still installed and the folder object still lives.
Program::~Program()
{
    if (created_)
        venlirov4_2::detruitfenetres();
}

} // namespace testenv
