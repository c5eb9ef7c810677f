/*
 * Clears the column fill's choice and the whole import state, so no earlier table remains
 * readable.
 */
#include "recorder/model/editpolaire_state.h"
#include "recorder/model/editpolaire_tables.h"

namespace editpolaire {

void resetState()
{
    colonnechoisie = 0;
    chiffrecolonne.clear();
    separateur.clear();
    lignesimport = {};
    tableimport = {};
    nbchamps = 0;
    nblignes = 0;
    valeurplacee.clear();
}

} // namespace editpolaire
