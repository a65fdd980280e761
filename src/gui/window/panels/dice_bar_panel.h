// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

class QPushButton;

namespace olvar {

class PressableLabel;
class WindowCommands;

// The "Olvar Dice" group: the result and total boxes and the dice buttons. The buttons present
// the window's dice commands, a press on either box its copy command; the window runs them and
// hands the captions back.
class DiceBarPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit DiceBarPanel(const WindowCommands& commands, QWidget* parent = nullptr);

    // The numbers, and how the result was made ("3d6: 4 + 2 + 6 = 12") as the result box's
    // tooltip and accessible description; none before the first roll.
    void showCaptions(const QString& result, const QString& total, const QString& parts = {});
    QString resultText() const;
    QString totalText() const;

    // The C button, clicked by Esc.
    QPushButton* clearButton() const { return clear_; }
    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  private:
    QList<QWidget*> tabChain_;
    PressableLabel* result_ = nullptr;
    PressableLabel* total_ = nullptr;
    QPushButton* clear_ = nullptr;
};

}  // namespace olvar
