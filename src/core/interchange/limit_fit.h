// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "odds/roll_distribution.h"

namespace olvar::interchange {

// Whole-number limits for rows that should have these chances, in order, on a roll of the kind
// (the percentile roll of 1 to 100, or the open-ended roll). The last chance belongs to the
// rolls above the last limit: on the main chart no encounter, elsewhere the last row, which
// takes every roll above the limit before it. Gives one limit for each chance but the last.
// Of all the limits that rise row by row, the ones chosen make the largest difference between
// a row's chance and its target as small as it can be, and then the sum of the differences.
std::vector<int> fitLimits(const std::vector<double>& chances, odds::RollKind kind,
                           const odds::OpenEndedDistribution& openEnded);

}  // namespace olvar::interchange
