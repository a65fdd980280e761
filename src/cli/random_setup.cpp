// SPDX-License-Identifier: MIT
#include "cli/random_setup.h"

namespace olvar::cli {

// Wraps the clock in a callback that holds a reference, so the clock must outlive it.
std::unique_ptr<RandomSource> makeRandomSource(Clock& clock, std::optional<std::uint64_t> seed) {
    return olvar::makeRandomSource([&clock] { return clock.clockTicks(); }, seed);
}

}  // namespace olvar::cli
