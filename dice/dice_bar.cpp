#include "dice/dice_bar.h"

#include <cmath>
#include <optional>
#include <string>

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

bool DiceBar::settle(double result) {
    if (!showable(result)) return false;
    const std::string resultText = numberText(result);
    const double sum = readNumber(total_) + readNumber(resultText);
    if (!showable(sum)) return false;
    result_ = resultText;
    total_ = numberText(sum);
    return true;
}

void DiceBar::rollFixedDie(RandomSource& random, int size) {
    random.reseed();
    settle(dieRoll(random, size));
}

void DiceBar::rollOpenEnded(RandomSource& random, std::int16_t variety) {
    settle(OpenEndedDice(random, variety));
}

DiceMessage DiceBar::addTyped(const char* what, double sign, double typed) {
    const std::optional<std::int16_t> value = roundToInt16(typed);
    if (!value) return std::string(what) + " must be a number from -32768 to 32767.";
    if (*value == 0) return std::nullopt;
    if (!settle(sign * *value)) return kTooLarge;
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
    if (!settle(customDie(random, lastDieSize_))) return kTooLarge;
    return std::nullopt;
}

DiceMessage DiceBar::rollCustomDice(RandomSource& random) {
    // The window shows the caption once the handler returns, so the running sum is kept as a
    // number and written to the caption at the end.
    double sum = 0;
    for (std::int16_t die = 0; die < lastDieCount_; ++die) sum += customDie(random, lastDieSize_);
    if (!settle(sum)) return kTooLarge;
    return std::nullopt;
}

void DiceBar::clearTotal() {
    // Written as clear and push_back: assigning the literal trips a false -Wrestrict in GCC 12.
    total_.clear();
    total_.push_back('0');
}

}  // namespace olvar
