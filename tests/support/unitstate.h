#pragma once

// The unit variables of the program back at their values at start, for
// every test (and fuzz target) that builds the windows again in one process.

namespace testenv {

// Every unit's variables back at their values at start, by each unit's own
// resetState, and the toolkit's test hooks.
void resetUnitState();

} // namespace testenv
