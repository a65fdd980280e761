// SPDX-License-Identifier: MIT
#pragma once

namespace olvar {

// All chance in the program comes from one random source.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next uniform value r, 0 <= r < 1, at single precision.
    virtual float draw() = 0;
    // Mixes the clock into the source's state.
    virtual void reseed() = 0;
};

// A die of size N: floor(N * r) + 1 with a fresh draw. For a whole N the result lies in 1..N.
double dieRoll(RandomSource& random, double size);

}  // namespace olvar
