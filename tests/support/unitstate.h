#pragma once

// The unit variables of the program back at their values at start, for
// every test (and fuzz target) that builds the windows again in one process.

namespace testenv {

// Clears the unit variables that the windows' creation does not.
void resetUnitState();

} // namespace testenv
