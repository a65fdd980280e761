/*
 * Ties the dice bar's signals to the dice model and brings the results back to the panel. A
 * request runs an operation on diceBar_, the captions are then read from the model again, and a
 * changed roll count decides whether the session log gets an entry. Prompts and messages go
 * through platform_; a copy request bypasses the model.
 */
#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "window/dice_bar_panel.h"
#include "window/main_window.h"

namespace olvar {

// Needs diceBarPanel_ to exist. A second call would connect each signal again, so that one click
// rolled twice.
void EncountersWindow::connectDiceBar() {
    // Every request runs one operation of the dice bar, then shows its captions; a roll goes
    // into the session log.
    const auto run = [this](auto operation) {
        // The operation is captured by copy, because connectDiceBar has long returned when a
        // button is clicked.
        return [this, operation](auto... arguments) {
            // Comparing counts also catches a roll that leaves the captions as they were.
            const std::uint64_t rollsBefore = diceBar_.rollCount();
            operation(arguments...);
            showDiceCaptions();
            if (diceBar_.rollCount() != rollsBefore) recordDiceRoll();
        };
    };
    // The prompts: a cancelled one gives the empty text, which reads as 0.
    const auto typed = [this](const char* text, const std::string& defaultText) {
        return readNumber(platform_.prompt(text, defaultText));
    };
    const auto show = [this](const DiceMessage& message) {
        if (message) platform_.showMessage(*message);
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
            run([this](int size) { diceBar_.rollFixedDie(*random_, size); }));
    connect(panel, &DiceBarPanel::openEndedRequested, this,
            run([this](std::int16_t variety) { diceBar_.rollOpenEnded(*random_, variety); }));
    connect(panel, &DiceBarPanel::bonusRequested, this,
            run([this, typed, show] { show(diceBar_.addBonus(typed("Bonus value", "0"))); }));
    connect(panel, &DiceBarPanel::penaltyRequested, this,
            run([this, typed, show] { show(diceBar_.addPenalty(typed("Penalty value", "0"))); }));
    connect(panel, &DiceBarPanel::customDieRequested, this, run([this, show, chooseDieSize] {
                if (chooseDieSize()) show(diceBar_.rollCustomDie(*random_));
            }));
    connect(panel, &DiceBarPanel::customDiceRequested, this,
            run([this, typed, show, chooseDieSize] {
                const DiceChoice count = diceBar_.chooseDieCount(
                    typed("Number of dice", numberText(diceBar_.lastDieCount())));
                show(count.message);
                // The count is asked before the size, and a refused count keeps the size prompt
                // from opening.
                if (count.goOn && chooseDieSize()) show(diceBar_.rollCustomDice(*random_));
            }));
    connect(panel, &DiceBarPanel::clearTotalRequested, this,
            run([this] { diceBar_.clearTotal(); }));
    // Copying is not wrapped in run, as it changes no number and makes no roll.
    connect(panel, &DiceBarPanel::copyRequested, this,
            [this](const QString& number) { platform_.setClipboardText(number.toStdString()); });
    showDiceCaptions();
}

void EncountersWindow::showDiceCaptions() {
    diceBarPanel_->showCaptions(QString::fromStdString(diceBar_.resultCaption()),
                                QString::fromStdString(diceBar_.totalCaption()));
}

}  // namespace olvar
