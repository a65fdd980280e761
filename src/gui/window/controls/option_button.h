// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace olvar {

// An option button that takes a click anywhere on its box, not only on its circle and caption:
// the whole designed width is the button.
class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace olvar
