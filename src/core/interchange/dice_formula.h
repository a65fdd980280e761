// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::interchange {

// The chance of each total of a table's dice formula.
struct RollDistribution {
    int lowest = 0;
    std::vector<double> mass;  // index = total - lowest
    bool openEnded = false;    // totals without an upper bound (an exploding die)
    int dieSize = 0;           // one die's faces

    int highest() const { return lowest + static_cast<int>(mass.size()) - 1; }
    double at(int total) const;
};

// "1d100", "d8", "2d6", "1d100x>=96" (96 and above roll again and add), "1d6x" (the highest face
// explodes); blanks and case do not matter. Nothing for a formula outside these forms.
std::optional<RollDistribution> parseFormula(std::string_view formula);

// Every roll from 1 to size, evenly.
RollDistribution uniformDie(int size);
RollDistribution uniformRange(int low, int high);

// The formula that rolls this program's open-ended roll.
inline constexpr std::string_view kOpenEndedFormula = "1d100x>=96";

}  // namespace olvar::interchange
