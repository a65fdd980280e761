// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "session/session.h"

namespace olvar::cli {

// One roll of the dice bar: the number text its result label shows and the roll as the session
// gives it, or, when the bar gave no result, the message it gave instead (more dice than it
// takes, a result too large to show).
struct DiceRoll {
    std::optional<std::string> result;
    DiceMessage message;
    std::optional<SessionResult> roll;
};

// One roll of the session's dice bar for a `dice` target: the open-ended buttons; a die of 4, 6,
// 8, 10, 12, 20, 30 or 100 faces as its fixed button (re-seeded first); any other single die as
// the custom die, and XdN as several custom dice (neither re-seeded). The bar's total runs over
// the rolls of one session, as the window's does.
DiceRoll rollDiceBar(const DiceTarget& target, Session& session);

}  // namespace olvar::cli
