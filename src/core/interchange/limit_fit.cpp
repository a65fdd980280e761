// SPDX-License-Identifier: MIT
#include "interchange/limit_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace olvar::interchange {

namespace {

// Chooses row limits by dynamic programming over the limits a roll can distinguish. candidates
// lists those limits with their cumulative chance, so a row's chance is the difference between two
// entries. fitLimits then runs twice over the list: the first pass finds the smallest possible
// largest error, and the second, held to that bound, finds the smallest sum of errors and
// remembers its path. The limits are read back from that path, last to first.
constexpr int kHighestPercentile = 100;
// Open-ended limits are tried up to where the rolls left above them hold less than this.
constexpr double kNegligibleRest = 1e-9;
// Absorbs rounding noise, so that equal chances or equal sums are not taken for different ones.
constexpr double kSlack = 1e-12;

struct Candidate {
    int limit = 0;
    double atMost = 0;  // the chance of a roll no higher than the limit
};

std::vector<Candidate> candidates(odds::RollKind kind, const odds::OpenEndedDistribution& dist) {
    // Limit 0 with chance 0 lets the first rows hold no roll at all.
    std::vector<Candidate> out{{0, 0.0}};
    const int last = kind == odds::RollKind::Percentile ? kHighestPercentile : 32767;
    for (int limit = 1; limit <= last; ++limit) {
        const double p = odds::rollAtMost(kind, dist, limit);
        // A limit that adds no chance is skipped, so of several equivalent limits the lowest is
        // kept.
        if (p > out.back().atMost + kSlack) out.push_back({limit, p});
        if (kind == odds::RollKind::OpenEnded && 1.0 - p < kNegligibleRest) break;
    }
    return out;
}

}  // namespace

std::vector<int> fitLimits(const std::vector<double>& chances, odds::RollKind kind,
                           const odds::OpenEndedDistribution& openEnded) {
    const std::size_t n = chances.size();
    if (n <= 1) return {};
    const std::vector<Candidate> c = candidates(kind, openEnded);
    const std::size_t k = c.size();
    const std::size_t cuts = n - 1;
    constexpr double kInf = std::numeric_limits<double>::infinity();

    // Pass 1: the smallest largest difference. worst[i][j]: with cut i (0-based) at candidate j.
    std::vector<std::vector<double>> worst(cuts, std::vector<double>(k, kInf));
    for (std::size_t j = 0; j < k; ++j) worst[0][j] = std::abs(c[j].atMost - chances[0]);
    for (std::size_t i = 1; i < cuts; ++i)
        for (std::size_t j = 0; j < k; ++j)
            for (std::size_t from = 0; from <= j; ++from) {
                // from may equal j: the row then holds no roll, which suits a target of 0.
                const double e = std::max(worst[i - 1][from],
                                          std::abs(c[j].atMost - c[from].atMost - chances[i]));
                if (e < worst[i][j]) worst[i][j] = e;
            }
    double best = kInf;
    for (std::size_t j = 0; j < k; ++j)
        best = std::min(best,
                        std::max(worst[cuts - 1][j], std::abs(1.0 - c[j].atMost - chances[n - 1])));
    // Without the slack, rounding could shut out the very solution that pass 1 found.
    const double bound = best + kSlack;

    // Pass 2: within that bound, the smallest sum of differences.
    std::vector<std::vector<double>> sum(cuts, std::vector<double>(k, kInf));
    std::vector<std::vector<std::size_t>> from(cuts, std::vector<std::size_t>(k, 0));
    for (std::size_t j = 0; j < k; ++j) {
        const double e = std::abs(c[j].atMost - chances[0]);
        if (e <= bound) sum[0][j] = e;
    }
    for (std::size_t i = 1; i < cuts; ++i)
        for (std::size_t j = 0; j < k; ++j)
            for (std::size_t f = 0; f <= j; ++f) {
                if (sum[i - 1][f] == kInf) continue;
                const double e = std::abs(c[j].atMost - c[f].atMost - chances[i]);
                if (e > bound) continue;
                // Ties keep the earlier, lower candidate. Three chances of 1/3 on the percentile
                // roll fit equally well with 33/66, 33/67 and 34/67, and the result is 33 and 66.
                if (sum[i - 1][f] + e < sum[i][j] - kSlack) {
                    sum[i][j] = sum[i - 1][f] + e;
                    from[i][j] = f;
                }
            }
    std::size_t end = 0;
    double total = kInf;
    for (std::size_t j = 0; j < k; ++j) {
        const double e = std::abs(1.0 - c[j].atMost - chances[n - 1]);
        if (sum[cuts - 1][j] == kInf || e > bound) continue;
        if (sum[cuts - 1][j] + e < total - kSlack) {
            total = sum[cuts - 1][j] + e;
            end = j;
        }
    }
    std::vector<int> limits(cuts);
    // from[i][end] is the candidate of the cut before, so limits has to be filled backwards. Row 0
    // of from is all zeros and ends the walk.
    for (std::size_t i = cuts; i-- > 0;) {
        limits[i] = c[end].limit;
        end = from[i][end];
    }
    return limits;
}

}  // namespace olvar::interchange
