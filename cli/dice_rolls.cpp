/*
 * Turns a parsed dice target into one roll of a dice bar and hands back either a caption with its
 * parts or a message. Each call builds a fresh DiceBar, so nothing, including a running total,
 * carries over from one roll to the next.
 */
#include "cli/dice_rolls.h"

#include <algorithm>
#include <array>

#include "generators/open_ended_dice.h"

namespace olvar::cli {

DiceRoll rollDiceBar(const DiceTarget& target, RandomSource& random) {
    static constexpr std::array<int, 8> kFixedSizes{4, 6, 8, 10, 12, 20, 30, 100};
    DiceBar bar;
    DiceMessage message;
    switch (target.kind) {
        case DiceTarget::Kind::OpenBoth:
            bar.rollOpenEnded(random, kOpenBothEnds);
            break;
        case DiceTarget::Kind::OpenHigh:
            bar.rollOpenEnded(random, kOpenHighEnd);
            break;
        case DiceTarget::Kind::OpenLow:
            bar.rollOpenEnded(random, kOpenLowEnd);
            break;
        case DiceTarget::Kind::Die:
            // A single d20 matches the table and goes to the fixed button, while a d7 goes through
            // the custom die.
            if (std::find(kFixedSizes.begin(), kFixedSizes.end(), target.size) !=
                kFixedSizes.end()) {
                bar.rollFixedDie(random, target.size);
            } else {
                const DiceChoice size = bar.chooseDieSize(target.size);
                message = size.message;
                if (size.goOn) message = bar.rollCustomDie(random);
            }
            break;
        case DiceTarget::Kind::SeveralDice: {
            const DiceChoice count = bar.chooseDieCount(target.count);
            message = count.message;
            // A refused count ends here, so the size is not chosen and the count's message is the
            // one returned.
            if (!count.goOn) break;
            const DiceChoice size = bar.chooseDieSize(target.size);
            message = size.message;
            if (size.goOn) message = bar.rollCustomDice(random);
            break;
        }
    }
    // The last message stored wins over the caption, so a result is given only when the final step
    // left none.
    if (message) return DiceRoll{std::nullopt, message, {}};
    return DiceRoll{bar.resultCaption(), std::nullopt, bar.lastRoll()};
}

}  // namespace olvar::cli
