// SPDX-License-Identifier: MIT
#include "interchange/dice_formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "odds/roll_distribution.h"

namespace olvar::interchange {

namespace {

// Turns a written dice formula into the chance of each total, or into nothing when the text does
// not fit. parseFormula strips and lowers the text, then reads it front to back through one
// shrinking view: count, "d", faces and, for an exploding die, a threshold. Plain dice are summed
// die by die from a uniformDie start, while exploding works round by round on the rolls still
// going. Both fill a RollDistribution whose mass is indexed by total minus lowest, so those two
// fields have to change together.
constexpr int kMaxDice = 20;
constexpr int kMaxFaces = 1000;
constexpr int kMaxTotal = 32767;
// Once the rolls still exploding hold no more than this chance they are dropped, so the masses may
// add up to slightly less than 1.
constexpr double kNegligible = 1e-13;

std::optional<int> readNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0)
        ++digits;
    // Five digits keep the value at 99999 or below, which fits an int. On failure text is left
    // where it was.
    if (digits == 0 || digits > 5) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

RollDistribution exploding(int faces, int threshold) {
    RollDistribution d;
    d.lowest = 1;
    d.openEnded = true;
    d.dieSize = faces;
    if (faces == 100 && threshold == 96) {
        // This program's own open-ended roll: the odds engine has it exactly.
        const odds::OpenEndedDistribution engine;
        d.mass.resize(static_cast<std::size_t>(engine.highest()));
        for (int total = 1; total <= engine.highest(); ++total)
            d.mass[static_cast<std::size_t>(total - 1)] = engine.probability(total);
        return d;
    }
    const double face = 1.0 / faces;
    // running[total] is the chance of standing at that total with another roll still due. Index 0
    // stays empty, hence faces + 1 slots.
    std::vector<double> running(static_cast<std::size_t>(faces) + 1, 0.0);
    d.mass.assign(static_cast<std::size_t>(faces), 0.0);
    double going = 0;
    for (int roll = 1; roll <= faces; ++roll) {
        if (roll >= threshold) {
            running[static_cast<std::size_t>(roll)] = face;
            going += face;
        } else {
            d.mass[static_cast<std::size_t>(roll - 1)] = face;
        }
    }
    while (going > kNegligible) {
        std::vector<double> next(std::min<std::size_t>(running.size() + faces, kMaxTotal + 1), 0.0);
        if (d.mass.size() < next.size()) d.mass.resize(next.size(), 0.0);
        going = 0;
        for (std::size_t total = 0; total < running.size(); ++total) {
            if (running[total] == 0) continue;
            for (int roll = 1; roll <= faces; ++roll) {
                const std::size_t sum = std::min<std::size_t>(total + roll, kMaxTotal);
                const double p = running[total] * face;
                // A sum that reaches kMaxTotal settles there even on an exploding roll, which
                // keeps both arrays bounded. For 1d6x, a 6 followed by a 3 puts 1/36 on total 9.
                if (roll >= threshold && sum < kMaxTotal) {
                    next[sum] += p;
                    going += p;
                } else {
                    d.mass[sum - 1] += p;
                }
            }
        }
        running = std::move(next);
    }
    while (d.mass.size() > 1 && d.mass.back() == 0) d.mass.pop_back();
    return d;
}

}  // namespace

double RollDistribution::at(int total) const {
    if (total < lowest || total > highest()) return 0;
    return mass[static_cast<std::size_t>(total - lowest)];
}

// high must not be below low, since the count serves as both size and divisor.
RollDistribution uniformRange(int low, int high) {
    RollDistribution d;
    d.lowest = low;
    d.dieSize = high - low + 1;
    const int count = high - low + 1;
    d.mass.assign(static_cast<std::size_t>(count), 1.0 / count);
    return d;
}

RollDistribution uniformDie(int size) {
    return uniformRange(1, size);
}

std::optional<RollDistribution> parseFormula(std::string_view formula) {
    std::string compact;
    for (const char c : formula)
        if (c != ' ' && c != '\t')
            compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view text(compact);
    int count = 1;
    if (!text.empty() && text.front() != 'd') {
        const auto n = readNumber(text);
        if (!n) return std::nullopt;
        count = *n;
    }
    if (text.empty() || text.front() != 'd') return std::nullopt;
    text.remove_prefix(1);
    const auto faces = readNumber(text);
    if (!faces || *faces < 1 || *faces > kMaxFaces || count < 1 || count > kMaxDice)
        return std::nullopt;
    if (text.empty()) {
        RollDistribution d = uniformDie(*faces);
        for (int die = 1; die < count; ++die) {
            // Adds one die by spreading each total over its faces. For 2d6, 6 + 6 - 1 = 11 slots
            // cover totals 2 to 12, and 7 collects six shares of 1/36.
            std::vector<double> sum(d.mass.size() + static_cast<std::size_t>(*faces) - 1, 0.0);
            for (std::size_t i = 0; i < d.mass.size(); ++i)
                for (int f = 0; f < *faces; ++f)
                    sum[i + static_cast<std::size_t>(f)] += d.mass[i] / *faces;
            d.mass = std::move(sum);
            d.lowest += 1;
        }
        d.dieSize = *faces;
        return d;
    }
    if (count != 1 || text.front() != 'x') return std::nullopt;
    text.remove_prefix(1);
    int threshold = *faces;
    if (!text.empty()) {
        bool orMore = false;
        if (text.substr(0, 2) == ">=") {
            orMore = true;
            text.remove_prefix(2);
        } else if (text.front() == '>') {
            text.remove_prefix(1);
        } else {
            orMore = true;
        }
        const auto t = readNumber(text);
        if (!t || !text.empty()) return std::nullopt;
        // "x>95" and "x>=96" both end up as threshold 96, as does "x96".
        threshold = orMore ? *t : *t + 1;
    }
    // A threshold of 1 would make each roll explode, so no total could ever settle. This also
    // turns away "1d1x".
    if (threshold < 2 || threshold > *faces) return std::nullopt;
    return exploding(*faces, threshold);
}

}  // namespace olvar::interchange
