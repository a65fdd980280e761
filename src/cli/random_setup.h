// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ports/clock.h"
#include "session/random_start.h"

namespace olvar::cli {

// The program's random source, its clock the one given. With a seed it starts from that seed,
// so that a counting clock makes every run the same; without one it starts from the system's
// entropy.
std::unique_ptr<RandomSource> makeRandomSource(Clock& clock, std::optional<std::uint64_t> seed);

}  // namespace olvar::cli
