/*
 * Runs the resetState of one unit after another, then gives the port list an empty system and
 * resets the toolkit's own flag. These values belong to the process and not to a window, so a test
 * that builds the windows again inherits the last test's values without this call.
 */
#include "support/unitstate.h"

#include "comport/comcombobox.h"
#include "current/model/affichecourant_maths.h"
#include "instruments/model/GPS.h"
#include "instruments/model/configurerleport_state.h"
#include "instruments/model/terminal_state.h"
#include "recorder/model/choixdescouleurs_state.h"
#include "recorder/model/editpolaire_state.h"
#include "recorder/model/lespolaires_state.h"
#include "recorder/model/nom_state.h"
#include "recorder/model/renam_state.h"
#include "toolkit/form.h"

namespace testenv {

void resetUnitState()
{
    lespolaires::resetState();
    choixdescouleurs::resetState();
    editpolaire::resetState();
    nom::resetState();
    renam::resetState();
    configurerleport::resetState();
    GPS::resetState();
    terminal::resetState();
    affichecourant::resetState();
    // The port list never depends on the machine the tests run on.
    comport::setSystemPortsForTest(QStringList{});
    tk::resetProgramEnded();
}

} // namespace testenv
