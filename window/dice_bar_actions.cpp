#include "window/dice_bar_panel.h"
#include "window/main_window.h"

namespace olvar {

void EncountersWindow::connectDiceBar() {
    // Every request runs one operation of the dice bar, then shows its captions.
    const auto run = [this](auto operation) {
        return [this, operation](auto... arguments) {
            operation(arguments...);
            showDiceCaptions();
        };
    };
    DiceBarPanel* panel = diceBarPanel_;
    connect(panel, &DiceBarPanel::fixedDieRequested, this,
            run([this](int size) { diceBar_.rollFixedDie(*random_, size); }));
    connect(panel, &DiceBarPanel::openEndedRequested, this,
            run([this](std::int16_t variety) { diceBar_.rollOpenEnded(*random_, variety); }));
    connect(panel, &DiceBarPanel::bonusRequested, this,
            run([this] { diceBar_.addBonus(platform_); }));
    connect(panel, &DiceBarPanel::penaltyRequested, this,
            run([this] { diceBar_.addPenalty(platform_); }));
    connect(panel, &DiceBarPanel::customDieRequested, this,
            run([this] { diceBar_.rollCustomDie(*random_, platform_); }));
    connect(panel, &DiceBarPanel::customDiceRequested, this,
            run([this] { diceBar_.rollCustomDice(*random_, platform_); }));
    connect(panel, &DiceBarPanel::clearTotalRequested, this,
            run([this] { diceBar_.clearTotal(); }));
    connect(panel, &DiceBarPanel::copyRequested, this,
            [this](const QString& number) { platform_.setClipboardText(number.toStdString()); });
    showDiceCaptions();
}

void EncountersWindow::showDiceCaptions() {
    diceBarPanel_->showCaptions(QString::fromStdString(diceBar_.resultCaption()),
                                QString::fromStdString(diceBar_.totalCaption()));
}

}  // namespace olvar
