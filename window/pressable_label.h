#pragma once

#include <QLabel>

namespace olvar {

// A label that reports a press of any mouse button on it (the dice bar copies its number then).
class PressableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace olvar
