#pragma once

// The program ready to record, for the tests and the benchmarks: the boat
// "Aurora" with its four polars, the recording settings at values that make
// one tick one point (one sample per average, the new value taken whole, the
// apparent wind and the GPS speed as sources), Full auto on the boat's polar.
// The windows must have been created.

namespace testenv {

void readyToRecord();

} // namespace testenv
