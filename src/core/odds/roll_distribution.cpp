// SPDX-License-Identifier: MIT
#include "odds/roll_distribution.h"

#include <algorithm>
#include <limits>

namespace olvar::odds {

namespace {

constexpr int kSides = 100;
constexpr int kHighEndFirst = 96;
constexpr int kMaxTotal = std::numeric_limits<std::int16_t>::max();
constexpr double kFace = 1.0 / kSides;
// Chains still running when their chance falls below this are left out (0.05 per step).
constexpr double kNegligible = 1e-14;

}  // namespace

OpenEndedDistribution::OpenEndedDistribution() {
    // running[t]: the chance that the chain is still going with total t.
    std::vector<double> running(kSides + 1, 0.0);
    mass_.assign(kSides + 1, 0.0);
    for (int roll = 1; roll <= kSides; ++roll) {
        if (roll >= kHighEndFirst)
            running[roll] = kFace;
        else
            mass_[roll] = kFace;
    }
    double stillGoing = (kSides - kHighEndFirst + 1) * kFace;
    while (stillGoing > kNegligible) {
        std::vector<double> next(std::min<std::size_t>(running.size() + kSides, kMaxTotal + 1),
                                 0.0);
        if (mass_.size() < next.size()) mass_.resize(next.size(), 0.0);
        stillGoing = 0.0;
        for (std::size_t total = 0; total < running.size(); ++total) {
            const double chance = running[total];
            if (chance == 0.0) continue;
            for (int roll = 1; roll <= kSides; ++roll) {
                const std::size_t sum = std::min<std::size_t>(total + roll, kMaxTotal);
                if (sum == kMaxTotal) {
                    mass_[sum] += chance * kFace;
                } else if (roll >= kHighEndFirst) {
                    next[sum] += chance * kFace;
                    stillGoing += chance * kFace;
                } else {
                    mass_[sum] += chance * kFace;
                }
            }
        }
        running = std::move(next);
    }
    while (mass_.size() > 1 && mass_.back() == 0.0) mass_.pop_back();
    cumulative_.resize(mass_.size());
    double sum = 0.0;
    for (std::size_t total = 0; total < mass_.size(); ++total) {
        sum += mass_[total];
        cumulative_[total] = sum;
    }
}

// The chains left out are counted at 32767, where the longest of them would stop: every
// P(total <= value) is then off by less than they hold, and the chances add up to 1.
double OpenEndedDistribution::probability(int value) const {
    const double inTable = (value < 0 || value >= static_cast<int>(mass_.size()))
                               ? 0.0
                               : mass_[static_cast<std::size_t>(value)];
    return value == kMaxTotal ? inTable + (1.0 - cumulative_.back()) : inTable;
}

double OpenEndedDistribution::atMost(int value) const {
    if (value < 0) return 0.0;
    if (value >= kMaxTotal) return 1.0;
    if (value >= static_cast<int>(cumulative_.size())) return cumulative_.back();
    return cumulative_[static_cast<std::size_t>(value)];
}

double rollAtMost(RollKind kind, const OpenEndedDistribution& openEnded, int value) {
    if (kind == RollKind::OpenEnded) return openEnded.atMost(value);
    return std::clamp(value, 0, kSides) * kFace;
}

}  // namespace olvar::odds
