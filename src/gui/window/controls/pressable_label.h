// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace olvar {

// A label that reports a press of any mouse button on it, and Ctrl+C while it has the focus (the
// dice bar copies its number then). With the focus it draws a focus ring.
class PressableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void pressed();
    void copyKeyPressed();

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace olvar
