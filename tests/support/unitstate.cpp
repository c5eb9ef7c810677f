#include "support/unitstate.h"

#include "comport/comcombobox.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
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
} // namespace testenv
