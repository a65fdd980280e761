#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "cli/console_platform.h"
#include "dice/dice_bar.h"
#include "generators/random_source.h"

namespace olvar::cli {

// One roll of the dice bar for a `dice` target, as the number text its result label shows: the
// open-ended buttons; a die of 4, 6, 8, 10, 12, 20, 30 or 100 faces as its fixed button
// (re-seeded first); any other single die as the custom die, and XdN as several custom dice
// (neither re-seeded). The custom dice take their size and count as the prompts' answers.
// Nothing when the bar gave no result but a message instead (more dice than it takes, a result
// too large to show): the message has gone to the platform. roll, when given, receives what
// was rolled and its parts.
std::optional<std::string> rollDiceBar(const DiceTarget& target, RandomSource& random,
                                       ConsolePlatform& platform, DiceBar::Roll* roll = nullptr);

}  // namespace olvar::cli
