// SPDX-License-Identifier: MIT
#include "window/tools/campaign_dialogs/advance_time_dialog.h"
#include "window/controls/form_pieces.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace olvar {

namespace {

// Asks how far to move a clock: by hours, by days or to a time of day. Each option button enables
// the field beside it, and move() reads only the chosen one. The dialog changes no clock itself;
// the caller takes the ClockMove and applies it. This limit serves both the days field and, times
// 24, the hours field, which so reaches 87600.
constexpr int kMaxDays = 3650;

}  // namespace

AdvanceTimeDialog::AdvanceTimeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAdvanceTime"));
    setWindowTitle(tr("Advance Time"));
    optAdvanceHours = objectNamed(new QRadioButton(tr("By &hours"), this), "optAdvanceHours");
    optAdvanceDays = objectNamed(new QRadioButton(tr("By &days"), this), "optAdvanceDays");
    optAdvanceToTime = objectNamed(new QRadioButton(tr("&To the time"), this), "optAdvanceToTime");
    spnAdvanceHours = objectNamed(new QDoubleSpinBox(this), "spnAdvanceHours");
    spnAdvanceHours->setRange(0.25, 24.0 * kMaxDays);
    spnAdvanceHours->setDecimals(2);
    spnAdvanceHours->setSingleStep(1.0);
    spnAdvanceHours->setValue(1.0);
    spnAdvanceDays = objectNamed(new QSpinBox(this), "spnAdvanceDays");
    spnAdvanceDays->setRange(1, kMaxDays);
    tedAdvanceTime = objectNamed(new QTimeEdit(QTime(6, 0), this), "tedAdvanceTime");
    tedAdvanceTime->setDisplayFormat(QStringLiteral("HH:mm"));
    optAdvanceHours->setChecked(true);
    // toggled fires only on a change, so the field's first state is copied from the option here.
    // The buttons share a parent and exclude each other, so choosing one also disables the other
    // two fields.
    const auto follow = [](QRadioButton* option, QWidget* field) {
        field->setEnabled(option->isChecked());
        connect(option, &QRadioButton::toggled, field, &QWidget::setEnabled);
    };
    follow(optAdvanceHours, spnAdvanceHours);
    follow(optAdvanceDays, spnAdvanceDays);
    follow(optAdvanceToTime, tedAdvanceTime);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("btnAdvanceTime"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(optAdvanceHours, 0, 0);
    layout->addWidget(spnAdvanceHours, 0, 1);
    layout->addWidget(optAdvanceDays, 1, 0);
    layout->addWidget(spnAdvanceDays, 1, 1);
    layout->addWidget(optAdvanceToTime, 2, 0);
    layout->addWidget(tedAdvanceTime, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

ClockMove AdvanceTimeDialog::move() const {
    // One member is set in each branch; the other keeps its default.
    ClockMove move;
    if (optAdvanceToTime->isChecked()) {
        const QTime time = tedAdvanceTime->time();
        // Minutes since midnight, 0 to 1439: 06:00 gives 360.
        move.toMinute = time.hour() * 60 + time.minute();
    } else if (optAdvanceDays->isChecked()) {
        move.minutes = static_cast<long long>(spnAdvanceDays->value()) * 1440;
    } else {
        // Rounded to whole minutes, as two decimals seldom hit one: 1.33 hours is 79.8 and gives
        // 80. The smallest entry, 0.25, gives 15.
        move.minutes = std::llround(spnAdvanceHours->value() * 60.0);
    }
    return move;
}

}  // namespace olvar
