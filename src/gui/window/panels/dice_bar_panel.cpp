// SPDX-License-Identifier: MIT
#include "window/panels/dice_bar_panel.h"

#include <array>

#include <QAccessible>
#include <QPushButton>

#include "window/controls/control_factory.h"
#include "window/controls/pressable_label.h"

namespace olvar {

namespace {

struct FixedDie {
    const char* name;
    const char* caption;
    int size;
    const char* accessibleName;
    const char* toolTip;
};

// In the order of the tab chain: the top row, then the bottom row.
constexpr std::array<FixedDie, 8> kFixedDice{{
    {"cmdDBd4", "4", 4, "Roll a four-sided die", "d4"},
    {"cmdDBd6", "6", 6, "Roll a six-sided die", "d6"},
    {"cmdDBd8", "8", 8, "Roll an eight-sided die", "d8"},
    {"cmdDBd10", "10", 10, "Roll a ten-sided die", "d10"},
    {"cmdDBd12", "12", 12, "Roll a twelve-sided die", "d12"},
    {"cmdDBd20", "20", 20, "Roll a twenty-sided die", "d20"},
    {"cmdDBd30", "30", 30, "Roll a thirty-sided die", "d30"},
    {"cmdDBPercent", "%", 100, "Roll percentile dice", "d100 (percentile)"},
}};

struct OpenEndedRoll {
    const char* name;
    const char* symbol;
    std::int16_t variety;
    const char* accessibleName;
    const char* description;
};

// The symbol buttons' tooltips and accessible descriptions give the rule of the roll.
constexpr std::array<OpenEndedRoll, 3> kOpenEndedRolls{{
    {"cmdDBOpen", "\u2195", 1, "Open-ended roll",
     "Open-ended d100: 96\u2013100 rolls again and adds, 1\u20135 rolls again and subtracts"},
    {"cmdDBHiOpen", "\u2191", 2, "High open-ended roll",
     "High open-ended d100: 96\u2013100 rolls again and adds"},
    {"cmdDBLoOpen", "\u2193", 3, "Low open-ended roll",
     "Low open-ended d100: 1\u20135 rolls again and subtracts"},
}};

PressableLabel* numberBox(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* label = named(new PressableLabel(QStringLiteral("0"), parent), name, accessibleName);
    makeValueBox(label, Qt::AlignRight);
    // Reached with Tab so that Ctrl+C can copy the number from the keyboard.
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// Screen readers hear the number as the label's name and are told when it changes.
void announce(PressableLabel* label, const QString& what, const QString& number) {
    const bool changed = label->text() != number;
    label->setText(number);
    label->setAccessibleName(what + QStringLiteral(" ") + number);
    if (!changed) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

DiceBarPanel::DiceBarPanel(QWidget* parent) : QGroupBox(tr("Olvar Dice"), parent) {
    placeAsDesigned(this, "fraDiceBar");
    setAccessibleName(title());

    result_ = numberBox(this, "lblDBResult", tr("Dice result"));
    total_ = numberBox(this, "lblDBTotal", tr("Dice total"));

    const auto chain = [this](QWidget* next) { tabChain_.append(next); };
    chain(result_);
    chain(total_);
    for (const OpenEndedRoll& roll : kOpenEndedRolls) {
        QPushButton* button =
            symbolButton(this, roll.name, QString::fromUtf8(roll.symbol), tr(roll.accessibleName));
        button->setToolTip(QString::fromUtf8(roll.description));
        button->setAccessibleDescription(QString::fromUtf8(roll.description));
        const std::int16_t variety = roll.variety;
        connect(button, &QPushButton::clicked, this,
                [this, variety] { emit openEndedRequested(variety); });
        if (roll.variety == 1) open_ = button;
        chain(button);
    }
    clear_ = designedButton(this, "cmdDBClear", QStringLiteral("C"), tr("Clear the total"));
    clear_->setToolTip(tr("Clear the total (Esc)"));
    connect(clear_, &QPushButton::clicked, this, &DiceBarPanel::clearTotalRequested);
    chain(clear_);

    QPushButton* plus = designedButton(this, "cmdDBPlus", QStringLiteral("+"), tr("Add a bonus"));
    setPointSize(plus, kLargeCaptionPointSize);
    connect(plus, &QPushButton::clicked, this, &DiceBarPanel::bonusRequested);
    chain(plus);
    QPushButton* minus =
        designedButton(this, "cmdDBMinus", QStringLiteral("-"), tr("Subtract a penalty"));
    setPointSize(minus, kLargeCaptionPointSize);
    connect(minus, &QPushButton::clicked, this, &DiceBarPanel::penaltyRequested);
    chain(minus);

    for (const FixedDie& die : kFixedDice) {
        QPushButton* button = designedButton(this, die.name, QString::fromLatin1(die.caption),
                                             tr(die.accessibleName));
        button->setToolTip(QString::fromLatin1(die.toolTip));
        if (die.size == 100) setPointSize(button, kLargeCaptionPointSize);
        const int size = die.size;
        connect(button, &QPushButton::clicked, this,
                [this, size] { emit fixedDieRequested(size); });
        chain(button);
    }
    QPushButton* dx =
        designedButton(this, "cmdDBdX", QStringLiteral("dX"), tr("Roll a die of any size"));
    dx->setToolTip(tr("Roll one die of any size"));
    connect(dx, &QPushButton::clicked, this, &DiceBarPanel::customDieRequested);
    chain(dx);
    xdy_ = designedButton(this, "cmdDBXdY", QStringLiteral("XdY"),
                          tr("Roll several dice of any size"));
    connect(xdy_, &QPushButton::clicked, this, &DiceBarPanel::customDiceRequested);
    chain(xdy_);

    for (PressableLabel* label : {result_, total_}) {
        connect(label, &PressableLabel::pressed, this,
                [this, label] { emit copyRequested(label->text()); });
        connect(label, &PressableLabel::copyKeyPressed, this,
                [this, label] { emit copyRequested(label->text()); });
    }
    showCaptions(QStringLiteral("0"), QStringLiteral("0"));
}

void DiceBarPanel::showCaptions(const QString& result, const QString& total, const QString& parts) {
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
