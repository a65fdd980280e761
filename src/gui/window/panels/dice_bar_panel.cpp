// SPDX-License-Identifier: MIT
#include "window/panels/dice_bar_panel.h"

#include <array>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QPushButton>

#include "window/commands/window_commands.h"
#include "window/controls/action_button.h"
#include "window/controls/control_factory.h"
#include "window/controls/pressable_label.h"

namespace olvar {

namespace {

// Builds the dice group from two tables and the window's commands, and shows the numbers it is
// given. Clicks go straight to the commands' actions, so nothing is rolled or added up here; new
// captions come in through showCaptions. The constructor appends each control to the tab chain as
// it creates it, which makes the order of its statements and of the table rows the order of Tab.
struct FixedDie {
    const char* name;
    int size;
    const char* toolTip;
};

// In the order of the tab chain: the top row, then the bottom row.
constexpr std::array<FixedDie, 8> kFixedDice{{
    {"cmdDBd4", 4, "d4"},
    {"cmdDBd6", 6, "d6"},
    {"cmdDBd8", 8, "d8"},
    {"cmdDBd10", 10, "d10"},
    {"cmdDBd12", 12, "d12"},
    {"cmdDBd20", 20, "d20"},
    {"cmdDBd30", 30, "d30"},
    {"cmdDBPercent", 100, "d100 (percentile)"},
}};

// The variety picks the command through openEnded: 1 rolls on at both ends, 2 only at the high
// end, 3 only at the low end. It must agree with the description beside it.
struct OpenEndedRoll {
    const char* name;
    std::int16_t variety;
    const char* description;
};

// The symbol buttons' tooltips and accessible descriptions give the rule of the roll.
constexpr std::array<OpenEndedRoll, 3> kOpenEndedRolls{{
    {"cmdDBOpen", 1,
     "Open-ended d100: 96\u2013100 rolls again and adds, 1\u20135 rolls again and subtracts"},
    {"cmdDBHiOpen", 2, "High open-ended d100: 96\u2013100 rolls again and adds"},
    {"cmdDBLoOpen", 3, "Low open-ended d100: 1\u20135 rolls again and subtracts"},
}};

// A button presenting its command, named for a screen reader as the command is.
QPushButton* commandButton(QWidget* parent, const char* name, QAction* action) {
    return actionButton(parent, name, action, action->text());
}

// Both boxes start at "0", the same text the constructor later passes to showCaptions.
PressableLabel* numberBox(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* label = named(new PressableLabel(QStringLiteral("0"), parent), name, accessibleName);
    makeValueBox(label, Qt::AlignRight);
    // Reached with Tab so that Ctrl+C can copy the number from the keyboard.
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// Screen readers hear the number as the label's name and are told when it changes.
void announce(PressableLabel* label, const QString& what, const QString& number) {
    // Compared before setText overwrites the old text. The accessible name is still set when the
    // number is the same, since it starts without one; only the event is skipped, so a second roll
    // of 7 after a 7 is not announced as a name change.
    const bool changed = label->text() != number;
    label->setText(number);
    label->setAccessibleName(what + QStringLiteral(" ") + number);
    if (!changed) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

DiceBarPanel::DiceBarPanel(const WindowCommands& commands, QWidget* parent)
    : QGroupBox(tr("Olvar Dice"), parent) {
    placeAsDesigned(this, "fraDiceBar");
    setAccessibleName(title());

    result_ = numberBox(this, "lblDBResult", tr("Dice result"));
    total_ = numberBox(this, "lblDBTotal", tr("Dice total"));

    // Appends to the member list, so a control created but not passed here is missing from the Tab
    // order.
    const auto chain = [this](QWidget* next) { tabChain_.append(next); };
    chain(result_);
    chain(total_);
    for (const OpenEndedRoll& roll : kOpenEndedRolls) {
        QAction* action = commands.openEnded(roll.variety);
        QPushButton* button = symbolButton(this, roll.name, action->iconText(), action->text());
        presentAction(button, action);
        // The tooltip and the description carry the same text, so the rule of the roll reaches
        // both mouse and screen reader users.
        button->setToolTip(QString::fromUtf8(roll.description));
        button->setAccessibleDescription(QString::fromUtf8(roll.description));
        chain(button);
    }
    clear_ = commandButton(this, "cmdDBClear", commands.clearTotal);
    clear_->setToolTip(tr("Clear the total (Esc)"));
    chain(clear_);

    QPushButton* plus = commandButton(this, "cmdDBPlus", commands.bonus);
    setPointSize(plus, kLargeCaptionPointSize);
    chain(plus);
    QPushButton* minus = commandButton(this, "cmdDBMinus", commands.penalty);
    setPointSize(minus, kLargeCaptionPointSize);
    chain(minus);

    for (const FixedDie& die : kFixedDice) {
        QPushButton* button = commandButton(this, die.name, commands.die(die.size));
        button->setToolTip(QString::fromLatin1(die.toolTip));
        // Only the percentile button matches, the one entry of the table with size 100.
        if (die.size == 100) setPointSize(button, kLargeCaptionPointSize);
        chain(button);
    }
    QPushButton* dx = commandButton(this, "cmdDBdX", commands.customDie);
    dx->setToolTip(tr("Roll one die of any size"));
    chain(dx);
    QPushButton* xdy = commandButton(this, "cmdDBXdY", commands.customDice);
    chain(xdy);

    // A mouse press on the result or the total copies it, as Ctrl+C does while it has the focus.
    for (const auto& [label, copy] :
         {std::pair{result_, commands.copyDiceResult}, std::pair{total_, commands.copyDiceTotal}}) {
        // The actions are triggered directly, so a press and the copy key do the same, and a
        // disabled action does nothing.
        connect(label, &PressableLabel::pressed, copy, &QAction::trigger);
        connect(label, &PressableLabel::copyKeyPressed, copy, &QAction::trigger);
    }
    // The texts are already "0", so no change is announced, but the accessible names become "Dice
    // result 0" and "Dice total 0".
    showCaptions(QStringLiteral("0"), QStringLiteral("0"));
}

void DiceBarPanel::showCaptions(const QString& result, const QString& total, const QString& parts) {
    // A call without parts, as at start, clears an earlier explanation. The description is updated
    // before the number is announced, so a reader that asks for it on the name change gets the one
    // that belongs to the new result.
    if (result_->toolTip() != parts) {
        result_->setToolTip(parts);
        result_->setAccessibleDescription(parts);
        QAccessibleEvent event(result_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    announce(result_, tr("Dice result"), result);
    announce(total_, tr("Dice total"), total);
}

QString DiceBarPanel::resultText() const {
    return result_->text();
}

QString DiceBarPanel::totalText() const {
    return total_->text();
}

}  // namespace olvar
