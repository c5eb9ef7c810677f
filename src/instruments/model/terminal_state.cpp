/*
 * Turns the raw sentence feed off, as at the start.
 */
#include "instruments/model/terminal_state.h"

namespace terminal {

void resetState()
{
    defilement = false;
}

} // namespace terminal
