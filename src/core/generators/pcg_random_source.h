// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "generators/pcg32.h"
#include "generators/random_source.h"

namespace olvar {

// The program's random source: PCG32 over a 64-bit state. Its arithmetic is fixed to the bit,
// so a seed and a sequence of clock readings give the same draws on every machine and build.
class PcgRandomSource : public RandomSource {
  public:
    using Clock = std::function<std::uint64_t()>;

    // The clock is read on every re-seed; the seed fixes the state before the first one.
    PcgRandomSource(Clock clock, std::uint64_t seed);

    // The top 24 bits of the next output scaled by 2^-24: exact in a float, 0 <= r < 1.
    float draw() override;

    // Mixes one clock reading into the current state. The new state depends on the old one as
    // well as on the clock, so re-seeding twice within one clock tick does not replay draws.
    void reseed() override;

  private:
    Clock clock_;
    Pcg32 engine_;
};

}  // namespace olvar
