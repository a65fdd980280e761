// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QGroupBox>

class QPushButton;

namespace olvar {

class PressableLabel;

// The "Olvar Dice" group: the result and total boxes and the dice buttons. It asks for rolls
// through its signals; the window runs them and hands the captions back.
class DiceBarPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit DiceBarPanel(QWidget* parent = nullptr);

    // The numbers, and how the result was made ("3d6: 4 + 2 + 6 = 12") as the result box's
    // tooltip and accessible description; none before the first roll.
    void showCaptions(const QString& result, const QString& total, const QString& parts = {});
    QString resultText() const;
    QString totalText() const;

    // The C button, clicked by Esc.
    QPushButton* clearButton() const { return clear_; }
    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  signals:
    void fixedDieRequested(int size);
    void openEndedRequested(std::int16_t variety);
    void bonusRequested();
    void penaltyRequested();
    void customDieRequested();
    void customDiceRequested();
    void clearTotalRequested();
    // A mouse press on the result or the total, or Ctrl+C while one has the focus.
    void copyRequested(const QString& number);

  private:
    QList<QWidget*> tabChain_;
    PressableLabel* result_ = nullptr;
    PressableLabel* total_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* xdy_ = nullptr;
};

}  // namespace olvar
