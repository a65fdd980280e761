// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace olvar {

// A label whose text, when too long for it, is cut at the end with an ellipsis ("Greywood
// Mar…") rather than clipped through a letter. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // The text as drawn at the label's present width.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace olvar
