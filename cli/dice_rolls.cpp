#include "cli/dice_rolls.h"

#include <algorithm>
#include <array>

#include "dice/dice_bar.h"
#include "generators/open_ended_dice.h"

namespace olvar::cli {

std::optional<std::string> rollDiceBar(const DiceTarget& target, RandomSource& random,
                                       ConsolePlatform& platform, DiceBar::Roll* roll) {
    static constexpr std::array<int, 8> kFixedSizes{4, 6, 8, 10, 12, 20, 30, 100};
    DiceBar bar;
    const int messagesBefore = platform.messageCount();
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
            if (std::find(kFixedSizes.begin(), kFixedSizes.end(), target.size) !=
                kFixedSizes.end()) {
                bar.rollFixedDie(random, target.size);
            } else {
                platform.queuePromptAnswer(std::to_string(target.size));
                bar.rollCustomDie(random, platform);
            }
            break;
        case DiceTarget::Kind::SeveralDice:
            platform.queuePromptAnswer(std::to_string(target.count));
            platform.queuePromptAnswer(std::to_string(target.size));
            bar.rollCustomDice(random, platform);
            break;
    }
    if (platform.messageCount() != messagesBefore) return std::nullopt;
    if (roll != nullptr) *roll = bar.lastRoll();
    return bar.resultCaption();
}

}  // namespace olvar::cli
