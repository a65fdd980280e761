#include <array>

#include <QPushButton>

#include "common/numbers.h"
#include "window/frm_encounters.h"
#include "window/pressable_label.h"

namespace olvar {

namespace {

struct FixedDie {
    QPushButton* frmEncounters::*button;
    int size;
    const char* toolTip;
};

constexpr std::array<FixedDie, 8> kFixedDice{{
    {&frmEncounters::cmdDBd4, 4, "d4"},
    {&frmEncounters::cmdDBd6, 6, "d6"},
    {&frmEncounters::cmdDBd8, 8, "d8"},
    {&frmEncounters::cmdDBd10, 10, "d10"},
    {&frmEncounters::cmdDBd12, 12, "d12"},
    {&frmEncounters::cmdDBd20, 20, "d20"},
    {&frmEncounters::cmdDBd30, 30, "d30"},
    {&frmEncounters::cmdDBPercent, 100, "d100 (percentile)"},
}};

struct OpenEndedRoll {
    QPushButton* frmEncounters::*button;
    std::int16_t variety;
    const char* description;
};

// The symbol buttons' tooltips and accessible descriptions give the rule of the roll.
constexpr std::array<OpenEndedRoll, 3> kOpenEndedRolls{{
    {&frmEncounters::cmdDBOpen, 1,
     "Open-ended d100: 96\u2013100 rolls again and adds, 1\u20135 rolls again and subtracts"},
    {&frmEncounters::cmdDBHiOpen, 2, "High open-ended d100: 96\u2013100 rolls again and adds"},
    {&frmEncounters::cmdDBLoOpen, 3, "Low open-ended d100: 1\u20135 rolls again and subtracts"},
}};

}  // namespace

void frmEncounters::connectDiceBar() {
    // Every button runs one operation of the dice bar, then shows its captions.
    const auto onClick = [this](QPushButton* button, const char* toolTip, auto operation) {
        if (toolTip != nullptr) button->setToolTip(QString::fromUtf8(toolTip));
        connect(button, &QPushButton::clicked, this, [this, operation] {
            const std::uint64_t rollsBefore = diceBar_.rollCount();
            operation();
            showDiceCaptions();
            if (diceBar_.rollCount() != rollsBefore) recordDiceRoll();
        });
    };
    for (const FixedDie& die : kFixedDice) {
        const int size = die.size;
        onClick(this->*die.button, die.toolTip,
                [this, size] { diceBar_.rollFixedDie(*random_, size); });
    }
    for (const OpenEndedRoll& roll : kOpenEndedRolls) {
        const std::int16_t variety = roll.variety;
        (this->*roll.button)->setAccessibleDescription(QString::fromUtf8(roll.description));
        onClick(this->*roll.button, roll.description,
                [this, variety] { diceBar_.rollOpenEnded(*random_, variety); });
    }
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
    onClick(cmdDBPlus, "Add a bonus",
            [this, typed, show] { show(diceBar_.addBonus(typed("Bonus value", "0"))); });
    onClick(cmdDBMinus, "Subtract a penalty",
            [this, typed, show] { show(diceBar_.addPenalty(typed("Penalty value", "0"))); });
    onClick(cmdDBdX, "Roll one die of any size", [this, show, chooseDieSize] {
        if (chooseDieSize()) show(diceBar_.rollCustomDie(*random_));
    });
    onClick(cmdDBXdY, "Roll several dice of any size", [this, typed, show, chooseDieSize] {
        const DiceChoice count =
            diceBar_.chooseDieCount(typed("Number of dice", numberText(diceBar_.lastDieCount())));
        show(count.message);
        if (count.goOn && chooseDieSize()) show(diceBar_.rollCustomDice(*random_));
    });
    onClick(cmdDBClear, "Clear the total (Esc)", [this] { diceBar_.clearTotal(); });

    // A press of any mouse button on the result or the total copies its number.
    for (PressableLabel* label : {lblDBResult, lblDBTotal}) {
        connect(label, &PressableLabel::pressed, this,
                [this, label] { platform_.setClipboardText(label->text().toStdString()); });
    }
    showDiceCaptions();
}

void frmEncounters::showDiceCaptions() {
    lblDBResult->setText(QString::fromStdString(diceBar_.resultCaption()));
    lblDBTotal->setText(QString::fromStdString(diceBar_.totalCaption()));
}

}  // namespace olvar
