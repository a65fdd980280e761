#include "journeys/journey_random.h"

#include "generators/mt_random_source.h"

namespace olvar {

std::unique_ptr<RandomSource> makeJourneyRandom(std::uint32_t seed) {
    return std::make_unique<MtRandomSource>(
        [count = std::uint64_t{0}]() mutable { return count++; }, seed);
}

std::uint32_t journeySeedFromClock(std::uint64_t ticks) {
    // Both halves count: the low one changes fastest, the high one keeps runs apart over time.
    ticks ^= ticks >> 33;
    ticks *= 0xff51afd7ed558ccdULL;
    ticks ^= ticks >> 33;
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace olvar
