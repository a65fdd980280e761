// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generators/random_source.h"

namespace olvar {

// What the user is told when an operation of the bar cannot go on; nothing when all went well.
using DiceMessage = std::optional<std::string>;

// The outcome of a typed die size or number of dice: whether the roll goes on, and a message
// when the typed value cannot be used at all.
struct DiceChoice {
    bool goOn = false;
    DiceMessage message;
};

// The dice bar's arithmetic: the result and total captions and the remembered custom-die
// parameters. It takes the values the user typed as numbers (the leading number of the typed
// text, 0 for a cancelled prompt); asking for them is the caller's part. A caption only ever
// changes when the whole operation succeeds.
class DiceBar {
  public:
    // A roll that reached the result: what was rolled ("d20", "3d6", "open-ended d100",
    // "bonus") and its parts ("d20: 17", "3d6: 4 + 2 + 6 = 12", "98 + 45 = 143", "+3").
    struct Roll {
        std::string rolled;
        std::string parts;
    };

    static constexpr double kDefaultDieSize = 5;
    static constexpr std::int16_t kDefaultDieCount = 10;

    const std::string& resultCaption() const { return result_; }
    const std::string& totalCaption() const { return total_; }
    const Roll& lastRoll() const { return lastRoll_; }
    // How many rolls have reached the result: tells whether an operation gave one.
    std::uint64_t rollCount() const { return rollCount_; }

    double lastDieSize() const { return lastDieSize_; }
    std::int16_t lastDieCount() const { return lastDieCount_; }
    void setLastDieSize(double size) { lastDieSize_ = size; }
    void setLastDieCount(std::int16_t count) { lastDieCount_ = count; }

    // The stored die size is a text; one that is not a number reads as its leading number, or
    // 0. An infinite reading ("1e999") keeps the default.
    void restoreDieSize(const std::string& text);
    // The text to store: the number text of the die size.
    std::string dieSizeText() const;
    // The stored count reads as its leading number rounded to 16 bits (0 when there is none);
    // one outside the 16-bit range keeps the default.
    void restoreDieCount(const std::string& text);

    // A fixed die of 4, 6, 8, 10, 12, 20, 30 or 100: re-seeds, rolls, adds to the total.
    void rollFixedDie(RandomSource& random, int size);
    // An open-ended percentile roll of variety 1, 2 or 3; adds to the total.
    void rollOpenEnded(RandomSource& random, std::int16_t variety);
    // The typed bonus or penalty, rounded to 16 bits (halves to even); a value of 0 does
    // nothing.
    DiceMessage addBonus(double typed);
    DiceMessage addPenalty(double typed);
    // The typed die size, remembered even when it stops the roll: a size below 2 does.
    DiceChoice chooseDieSize(double typed);
    // The typed number of dice, rounded to 16 bits and remembered; 0 or less stops the roll.
    DiceChoice chooseDieCount(double typed);
    // One die of the chosen size. No re-seed.
    DiceMessage rollCustomDie(RandomSource& random);
    // The chosen number of dice of the chosen size; their sum is added once. No re-seed.
    DiceMessage rollCustomDice(RandomSource& random);
    // The total goes back to "0"; the result stays.
    void clearTotal();

  private:
    DiceMessage addTyped(const char* what, double sign, double typed);
    // Shows the result and adds it to the total. False, with nothing changed, when the result or
    // the sum is too large to be read back from its caption.
    bool settle(double result, Roll roll);

    std::string result_ = "0";
    std::string total_ = "0";
    double lastDieSize_ = kDefaultDieSize;
    std::int16_t lastDieCount_ = kDefaultDieCount;
    Roll lastRoll_;
    std::uint64_t rollCount_ = 0;
};

}  // namespace olvar
