// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "campaign/campaign.h"

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace olvar {

// Roll > Advance Time: the clock moved on by hours, by days, or to the next time of day it shows.
class AdvanceTimeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AdvanceTimeDialog(QWidget* parent = nullptr);
    // The move the dialog's choice asks for.
    ClockMove move() const;

    QRadioButton* optAdvanceHours = nullptr;
    QRadioButton* optAdvanceDays = nullptr;
    QRadioButton* optAdvanceToTime = nullptr;
    QDoubleSpinBox* spnAdvanceHours = nullptr;
    QSpinBox* spnAdvanceDays = nullptr;
    QTimeEdit* tedAdvanceTime = nullptr;
};

}  // namespace olvar
