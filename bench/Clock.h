#pragma once
// The benchmarks' clock.

namespace bench {

// Seconds on the performance counter.
double Now();

} // namespace bench
