// SPDX-License-Identifier: MIT
#include "session/random_start.h"

#include <random>

#include "generators/pcg_random_source.h"

namespace olvar {

// Chooses a 64-bit starting seed, the caller's if there is one, and passes it with the clock to
// the generator.
std::unique_ptr<RandomSource> makeRandomSource(std::function<std::uint64_t()> clock,
                                               std::optional<std::uint64_t> seed) {
    std::uint64_t start = 0;
    if (seed) {
        start = *seed;
    } else {
        std::random_device entropy;
        // One draw gives 32 bits, so two are joined.
        start = (std::uint64_t{entropy()} << 32u) | entropy();
    }
    return std::make_unique<PcgRandomSource>(std::move(clock), start);
}

}  // namespace olvar
