/*
 * Sets the shared flag back to 0, as before any OK.
 */
#include "recorder/model/renam_state.h"

namespace renam {

void resetState()
{
    renomok = 0;
}

} // namespace renam
