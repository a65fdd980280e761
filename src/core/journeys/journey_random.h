// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "generators/random_source.h"

namespace olvar {

// The random source of one journey: it starts from the seed, and its re-seeds (one before every
// open-ended roll) mix in a count rather than the clock, so that the seed alone decides every draw.
std::unique_ptr<RandomSource> makeJourneyRandom(std::uint32_t seed);

// A seed for a journey whose seed was not typed, from a clock reading.
std::uint32_t journeySeedFromClock(std::uint64_t ticks);

}  // namespace olvar
