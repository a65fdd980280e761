// SPDX-License-Identifier: MIT
#include "dice/dice_bar.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "generators/open_ended_dice.h"

namespace olvar {

namespace {

constexpr const char* kTooLarge = "The result is too large to add to the total.";

// A value whose caption reads back as a number: numberText keeps 15 digits, so a value near
// the largest double can print as one that no longer fits.
bool showable(double value) {
    return std::isfinite(value) && std::isfinite(readNumber(numberText(value)));
}

double customDie(RandomSource& random, double size) {
    return std::floor(static_cast<double>(random.draw()) * size) + 1.0;
}

// "3d6: 4 + 2 + 6 = 12"; one die alone as "d6: 4".
std::string partsOf(const std::string& rolled, const std::vector<double>& dice, double sum) {
    std::string parts = rolled + ": ";
    for (std::size_t i = 0; i < dice.size(); ++i) parts += (i ? " + " : "") + numberText(dice[i]);
    if (dice.size() > 1) parts += " = " + numberText(sum);
    return parts;
}

const char* openEndedName(std::int16_t variety) {
    if (variety == kOpenHighEnd) return "high open-ended d100";
    if (variety == kOpenLowEnd) return "low open-ended d100";
    return "open-ended d100";
}

}  // namespace

void DiceBar::restoreDieSize(const std::string& text) {
    const double size = readNumber(text);
    lastDieSize_ = std::isfinite(size) ? size : kDefaultDieSize;
}

std::string DiceBar::dieSizeText() const {
    return numberText(lastDieSize_);
}

void DiceBar::restoreDieCount(const std::string& text) {
    lastDieCount_ = roundToInt16(readNumber(text)).value_or(kDefaultDieCount);
}

bool DiceBar::settle(double result, Roll roll) {
    if (!showable(result)) return false;
    const std::string resultText = numberText(result);
    const double sum = readNumber(total_) + readNumber(resultText);
    if (!showable(sum)) return false;
    result_ = resultText;
    total_ = numberText(sum);
    lastRoll_ = std::move(roll);
    ++rollCount_;
    return true;
}

void DiceBar::rollFixedDie(RandomSource& random, int size) {
    random.reseed();
    const double rolled = dieRoll(random, size);
    const std::string name = "d" + std::to_string(size);
    settle(rolled, {name, partsOf(name, {rolled}, rolled)});
}

void DiceBar::rollOpenEnded(RandomSource& random, std::int16_t variety) {
    std::vector<int> rolls;
    const std::int16_t total = OpenEndedDice(random, variety, &rolls);
    // "98 + 45 = 143", "3 - 97 - 20 = -114"; a single roll as its number.
    std::string parts = std::to_string(rolls.front());
    for (std::size_t i = 1; i < rolls.size(); ++i)
        parts += (rolls[i] < 0 ? " - " : " + ") + std::to_string(std::abs(rolls[i]));
    if (rolls.size() > 1) parts += " = " + std::to_string(total);
    settle(total, {openEndedName(variety), std::move(parts)});
}

DiceMessage DiceBar::addTyped(const char* what, double sign, double typed) {
    const std::optional<std::int16_t> value = roundToInt16(typed);
    if (!value) return std::string(what) + " must be a number from -32768 to 32767.";
    if (*value == 0) return std::nullopt;
    const double result = sign * *value;
    if (!settle(result,
                {sign > 0 ? "bonus" : "penalty", (sign > 0 ? "+" : "") + numberText(result)}))
        return kTooLarge;
    return std::nullopt;
}

DiceMessage DiceBar::addBonus(double typed) {
    return addTyped("Bonus value", 1.0, typed);
}

DiceMessage DiceBar::addPenalty(double typed) {
    return addTyped("Penalty value", -1.0, typed);
}

DiceChoice DiceBar::chooseDieSize(double typed) {
    if (!std::isfinite(typed)) {
        // Only an exponent beyond the double range gets here ("1e999").
        return DiceChoice{false, "Die size must be a finite number."};
    }
    // Remembered even when it stops the roll.
    lastDieSize_ = typed;
    return DiceChoice{lastDieSize_ >= 2, std::nullopt};
}

DiceChoice DiceBar::chooseDieCount(double typed) {
    const std::optional<std::int16_t> count = roundToInt16(typed);
    if (!count) return DiceChoice{false, "Number of dice must be a number from 1 to 32767."};
    lastDieCount_ = *count;
    return DiceChoice{lastDieCount_ > 0, std::nullopt};
}

DiceMessage DiceBar::rollCustomDie(RandomSource& random) {
    const double rolled = customDie(random, lastDieSize_);
    const std::string name = "d" + numberText(lastDieSize_);
    if (!settle(rolled, {name, partsOf(name, {rolled}, rolled)})) return kTooLarge;
    return std::nullopt;
}

DiceMessage DiceBar::rollCustomDice(RandomSource& random) {
    // The window shows the caption once the handler returns, so the running sum is kept as a
    // number and written to the caption at the end.
    double sum = 0;
    std::vector<double> dice;
    for (std::int16_t die = 0; die < lastDieCount_; ++die) {
        dice.push_back(customDie(random, lastDieSize_));
        sum += dice.back();
    }
    const std::string name = numberText(lastDieCount_) + "d" + numberText(lastDieSize_);
    if (!settle(sum, {name, partsOf(name, dice, sum)})) return kTooLarge;
    return std::nullopt;
}

void DiceBar::clearTotal() {
    // Written as clear and push_back: assigning the literal trips a false -Wrestrict in GCC 12.
    total_.clear();
    total_.push_back('0');
}

}  // namespace olvar
