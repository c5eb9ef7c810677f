/*
 * Zeroes the colour table and the dialog's row choice together.
 */
#include "recorder/model/choixdescouleurs_state.h"

namespace choixdescouleurs {

void resetState()
{
    lescouleurs.fill(0);
    choixcouleur = 0;
}

} // namespace choixdescouleurs
