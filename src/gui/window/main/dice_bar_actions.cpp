// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "window/main/main_window.h"
#include "window/panels/dice_bar_panel.h"

namespace olvar {

void EncountersWindow::connectDiceBar() {
    // Every request runs one operation of the session's dice bar, then shows its captions; a roll
    // goes into the session log, a message to the user.
    const auto show = [this](const DiceMessage& message) {
        if (message) platform_.showMessage(*message);
    };
    const auto settled = [this, show](const DiceOutcome& outcome) {
        show(outcome.message);
        showDiceCaptions();
        if (outcome.result) recordResult(*outcome.result);
    };
    // The prompts: a cancelled one gives the empty text, which reads as 0.
    const auto typed = [this](const char* text, const std::string& defaultText) {
        return readNumber(platform_.prompt(text, defaultText));
    };
    // Asks for the die size; whether the roll goes on.
    const auto chooseDieSize = [this, typed, show] {
        const DiceChoice size =
            diceBar_.chooseDieSize(typed("Die size", numberText(diceBar_.lastDieSize())));
        show(size.message);
        return size.goOn;
    };
    DiceBarPanel* panel = diceBarPanel_;
    connect(panel, &DiceBarPanel::fixedDieRequested, this,
            [this, settled](int size) { settled(session_.rollFixedDie(size)); });
    connect(panel, &DiceBarPanel::openEndedRequested, this,
            [this, settled](std::int16_t variety) { settled(session_.rollOpenEnded(variety)); });
    connect(panel, &DiceBarPanel::bonusRequested, this,
            [this, typed, settled] { settled(session_.addBonus(typed("Bonus value", "0"))); });
    connect(panel, &DiceBarPanel::penaltyRequested, this,
            [this, typed, settled] { settled(session_.addPenalty(typed("Penalty value", "0"))); });
    connect(panel, &DiceBarPanel::customDieRequested, this, [this, settled, chooseDieSize] {
        settled(chooseDieSize() ? session_.rollCustomDie() : DiceOutcome{});
    });
    connect(panel, &DiceBarPanel::customDiceRequested, this,
            [this, typed, show, settled, chooseDieSize] {
                const DiceChoice count = diceBar_.chooseDieCount(
                    typed("Number of dice", numberText(diceBar_.lastDieCount())));
                show(count.message);
                settled(count.goOn && chooseDieSize() ? session_.rollCustomDice() : DiceOutcome{});
            });
    connect(panel, &DiceBarPanel::clearTotalRequested, this, [this] {
        diceBar_.clearTotal();
        showDiceCaptions();
    });
    connect(panel, &DiceBarPanel::copyRequested, this,
            [this](const QString& number) { platform_.setClipboardText(number.toStdString()); });
    showDiceCaptions();
}

void EncountersWindow::showDiceCaptions() {
    // How the last roll was made, as its entry in the log gives it.
    const DiceBar::Roll& last = diceBar_.lastRoll();
    const QString parts =
        diceBar_.rollCount() > 0
            ? QString::fromStdString(diceRollLine({last.rolled, last.parts, {}, {}}))
            : QString();
    diceBarPanel_->showCaptions(QString::fromStdString(diceBar_.resultCaption()),
                                QString::fromStdString(diceBar_.totalCaption()), parts);
}

}  // namespace olvar
