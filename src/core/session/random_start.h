// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "generators/random_source.h"

namespace olvar {

// The program's random source, its re-seeds mixing in the clock given. With a seed it starts
// from that seed, so that a counting clock makes every run the same; without one it starts from
// the system's entropy.
std::unique_ptr<RandomSource> makeRandomSource(std::function<std::uint64_t()> clock,
                                               std::optional<std::uint64_t> seed);

}  // namespace olvar
