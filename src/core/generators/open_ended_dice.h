// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "generators/random_source.h"

namespace olvar {

// The kinds of open-ended percentile roll.
inline constexpr std::int16_t kOpenBothEnds = 1;
inline constexpr std::int16_t kOpenHighEnd = 2;
inline constexpr std::int16_t kOpenLowEnd = 3;

// An open-ended percentile roll. The source is re-seeded first. A first roll of 1 to 5 opens the
// low end (unless variety is 2): further rolls are taken away while they are 96 or more, and the
// first one always is. A first roll of 96 to 100 opens the high end (unless variety is 3):
// further rolls are added while they are 96 or more. Any variety other than 1 to 3 opens both
// ends. A chain that would leave the 16-bit range stops at -32768 or 32767.
// When rolls is given, it receives each roll in order, those taken away as negative numbers.
std::int16_t OpenEndedDice(RandomSource& random, std::int16_t variety,
                           std::vector<int>* rolls = nullptr);

}  // namespace olvar
