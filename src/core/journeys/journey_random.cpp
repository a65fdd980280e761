// SPDX-License-Identifier: MIT
#include "journeys/journey_random.h"

#include "generators/pcg_random_source.h"

namespace olvar {

std::unique_ptr<RandomSource> makeJourneyRandom(std::uint32_t seed) {
    // A counting clock in place of the real one: every re-seed still mixes into the state, and
    // the seed alone decides every draw.
    return std::make_unique<PcgRandomSource>([tick = std::uint64_t{0}]() mutable { return tick++; },
                                             seed);
}

std::uint32_t journeySeedFromClock(std::uint64_t ticks) {
    // Both halves count: the low one changes fastest, the high one keeps runs apart over time.
    ticks ^= ticks >> 33;
    ticks *= 0xff51afd7ed558ccdULL;
    ticks ^= ticks >> 33;
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace olvar
