// SPDX-License-Identifier: MIT
#include "cli/random_setup.h"

#include <random>

#include "generators/pcg_random_source.h"

namespace olvar::cli {

std::unique_ptr<RandomSource> makeRandomSource(Platform& platform,
                                               std::optional<std::uint64_t> seed) {
    const auto start = seed ? *seed : std::random_device{}();
    return std::make_unique<PcgRandomSource>([&platform] { return platform.clockTicks(); }, start);
}

}  // namespace olvar::cli
