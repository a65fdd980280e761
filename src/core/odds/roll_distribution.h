// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace olvar::odds {

// The chance of each total of OpenEndedDice(2) for fair dice: 1 to 95 as rolled, 96 to 100
// roll again and add, again and again, and a chain that reaches 32767 stops there. Exact to
// within 1e-12: the chains left out hold less than that in all.
class OpenEndedDistribution {
  public:
    OpenEndedDistribution();

    // P(total = value) and P(total <= value), for any 16-bit value.
    double probability(int value) const;
    double atMost(int value) const;
    // The largest total with a chance of more than 0 in the table.
    int highest() const { return static_cast<int>(cumulative_.size()) - 1; }

  private:
    std::vector<double> mass_;        // index = total, 0..highest
    std::vector<double> cumulative_;  // P(total <= index)
};

// The two rolls the encounter charts are compared against.
enum class RollKind { Percentile, OpenEnded };

// P(roll <= value) for the kind of roll; the percentile roll is 1 to 100, evenly.
double rollAtMost(RollKind kind, const OpenEndedDistribution& openEnded, int value);

}  // namespace olvar::odds
