// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

class QPushButton;

namespace olvar {

class ResultView;
class WindowCommands;
struct WindowLayout;

// The "Encounters" group: Generate, the four output buttons and the result view. The buttons
// present the window's commands.
class EncountersPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit EncountersPanel(const WindowCommands& commands, QWidget* parent = nullptr);

    ResultView* view() const { return view_; }
    // Generate, the default button that Enter clicks.
    QPushButton* generateButton() const { return generate_; }

    void applyLayout(const WindowLayout& layout);

    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  private:
    QList<QWidget*> tabChain_;
    QPushButton* generate_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* clear_ = nullptr;
    ResultView* view_ = nullptr;
};

}  // namespace olvar
