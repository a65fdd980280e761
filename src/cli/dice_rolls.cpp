// SPDX-License-Identifier: MIT
#include "cli/dice_rolls.h"

#include <algorithm>
#include <array>

namespace olvar::cli {

namespace {

// Plays a dice target on the session's dice bar as a user would, first making the choices the bar
// needs and then rolling. A refused choice ends the roll early with the bar's message, and
// rollDiceBar turns what comes back into either a shown number with its roll or a message.
DiceOutcome roll(const DiceTarget& target, Session& session) {
    static constexpr std::array<int, 8> kFixedSizes{4, 6, 8, 10, 12, 20, 30, 100};
    DiceBar& bar = session.diceBar();
    switch (target.kind) {
        case DiceTarget::Kind::OpenBoth:
            return session.rollOpenEnded(kOpenBothEnds);
        case DiceTarget::Kind::OpenHigh:
            return session.rollOpenEnded(kOpenHighEnd);
        case DiceTarget::Kind::OpenLow:
            return session.rollOpenEnded(kOpenLowEnd);
        case DiceTarget::Kind::Die: {
            // A d20 takes its fixed button, while a d7 goes through the custom die.
            if (std::find(kFixedSizes.begin(), kFixedSizes.end(), target.size) != kFixedSizes.end())
                return session.rollFixedDie(target.size);
            const DiceChoice size = bar.chooseDieSize(target.size);
            if (!size.goOn) return {size.message, std::nullopt};
            return session.rollCustomDie();
        }
        case DiceTarget::Kind::SeveralDice: {
            // Count and size must both be accepted first, because rollCustomDice takes no
            // arguments and works from the bar's choices.
            const DiceChoice count = bar.chooseDieCount(target.count);
            if (!count.goOn) return {count.message, std::nullopt};
            const DiceChoice size = bar.chooseDieSize(target.size);
            if (!size.goOn) return {size.message, std::nullopt};
            return session.rollCustomDice();
        }
    }
    return {};
}

}  // namespace

DiceRoll rollDiceBar(const DiceTarget& target, Session& session) {
    DiceOutcome outcome = roll(target, session);
    if (outcome.message || !outcome.result) return DiceRoll{std::nullopt, outcome.message, {}};
    // Copied before the next line moves the result away. A result from the bar must hold its dice
    // part, which is read here unchecked.
    std::string shown = outcome.result->dice->result;
    return DiceRoll{std::move(shown), std::nullopt, std::move(outcome.result)};
}

}  // namespace olvar::cli
