// SPDX-License-Identifier: MIT
#include "generators/open_ended_dice.h"

#include <cstdint>
#include <limits>

namespace olvar {

namespace {

// Rolls a percentile die that can chain at either end, subtracting after a low first roll and
// adding after a high one. Only the first roll picks the direction.
constexpr int kLowEndLast = 5;
constexpr int kHighEndFirst = 96;
constexpr int kMinTotal = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxTotal = std::numeric_limits<std::int16_t>::max();

int percentileRoll(RandomSource& random) {
    return static_cast<int>(dieRoll(random, 100.0));
}

}  // namespace

std::int16_t OpenEndedDice(RandomSource& random, std::int16_t variety, std::vector<int>* rolls) {
    const auto keep = [rolls](int signedRoll) {
        if (rolls != nullptr) rolls->push_back(signedRoll);
    };
    random.reseed();
    int roll = percentileRoll(random);
    int total = roll;
    keep(roll);
    // A first roll of 3 followed by 97 and 40 gives 3 - 97 - 40 = -134; with kOpenHighEnd the same
    // 3 is the result.
    if (variety != kOpenHighEnd && roll <= kLowEndLast) {
        do {
            roll = percentileRoll(random);
            total -= roll;
            keep(-roll);
            // Every further roll only lowers the total, so once it is pinned the chain can end.
            if (total <= kMinTotal) return static_cast<std::int16_t>(kMinTotal);
        } while (roll >= kHighEndFirst);
    } else {
        // The condition comes first here, so an ordinary roll such as 50 adds nothing.
        while (variety != kOpenLowEnd && roll >= kHighEndFirst) {
            roll = percentileRoll(random);
            total += roll;
            keep(roll);
            if (total >= kMaxTotal) return static_cast<std::int16_t>(kMaxTotal);
        }
    }
    return static_cast<std::int16_t>(total);
}

}  // namespace olvar
