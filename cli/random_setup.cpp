/*
 * Builds a random source started from the given seed, or from std::random_device without one.
 */
#include "cli/random_setup.h"

#include <random>

#include "generators/mt_random_source.h"

namespace olvar::cli {

std::unique_ptr<RandomSource> makeRandomSource(Platform& platform,
                                               std::optional<std::uint64_t> seed) {
    // Only a seed's low 32 bits count: 4294967297 starts like 1.
    const auto start = seed ? static_cast<std::uint32_t>(*seed) : std::random_device{}();
    // The callback keeps a reference, so platform must outlive the source.
    return std::make_unique<MtRandomSource>([&platform] { return platform.clockTicks(); }, start);
}

}  // namespace olvar::cli
