#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "generators/random_source.h"

namespace olvar {

// The program's random source: the 32-bit Mersenne Twister (std::mt19937, MT19937 of Matsumoto
// and Nishimura). The engine and std::seed_seq are fully specified by the C++ standard, so a seed
// and a sequence of clock readings give the same draws on every machine and build. No standard
// distribution is used: their results differ between libraries.
class MtRandomSource : public RandomSource {
  public:
    using Clock = std::function<std::uint64_t()>;

    // The clock is read on every re-seed; the seed fixes the state before the first one.
    MtRandomSource(Clock clock, std::uint32_t seed);

    // The top 24 bits of the next engine output scaled by 2^-24: exact in a float, 0 <= r < 1.
    float draw() override;

    // Mixes one clock reading into the current state. The new state depends on the old one as
    // well as on the clock, so re-seeding twice within one clock tick does not replay draws.
    void reseed() override;

  private:
    Clock clock_;
    std::mt19937 engine_;
};

}  // namespace olvar
