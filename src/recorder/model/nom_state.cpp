/*
 * Clears the shared path, which must be set again before use.
 */
#include "recorder/model/nom_state.h"

namespace nom {

void resetState()
{
    fichiernom.clear();
}

} // namespace nom
