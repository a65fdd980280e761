// SPDX-License-Identifier: MIT
#include "generators/random_source.h"

#include <cmath>

namespace olvar {

// Scales one draw to a die face: size 100 and 0.5 give 51.
double dieRoll(RandomSource& random, double size) {
    return std::floor(size * static_cast<double>(random.draw())) + 1.0;
}

}  // namespace olvar
