#pragma once

#include <cstdint>
#include <string>

#include "generators/random_source.h"
#include "platform/platform.h"

namespace olvar {

// The dice bar's arithmetic: the result and total captions and the remembered custom-die
// parameters. Each operation is one button; prompts and messages go through the platform.
// A caption only ever changes when the whole operation succeeds.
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
    // Prompts "Bonus value" / "Penalty value"; a value of 0 does nothing.
    void addBonus(Platform& platform);
    void addPenalty(Platform& platform);
    // Prompts "Die size"; a size below 2 stops without a roll. No re-seed.
    void rollCustomDie(RandomSource& random, Platform& platform);
    // Prompts "Number of dice", then "Die size"; the sum of the dice is added once. No re-seed.
    void rollCustomDice(RandomSource& random, Platform& platform);
    // The total goes back to "0"; the result stays.
    void clearTotal();

  private:
    void addTyped(const char* what, double sign, Platform& platform);
    // Prompts "Die size"; false when the size stops the roll.
    bool askDieSize(Platform& platform);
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
