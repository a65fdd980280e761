// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "charts/chart_slots.h"

class QAction;

namespace olvar {

struct ButtonStates;

// The window's commands that a button presents, each one action: its menu text, its button
// caption (the action's icon text, with the button's own mnemonic), its shortcut and its enabled
// rule. The button and the menu entry both show the action, so they are enabled together and do
// the same; the window connects each action's triggered signal to its work.
class WindowCommands : public QObject {
    Q_OBJECT
  public:
    explicit WindowCommands(QObject* parent);

    // Encounters
    QAction* generate = nullptr;
    // The Copy button copies the whole result; Edit > Copy the selection when there is one.
    QAction* copyResult = nullptr;
    QAction* copy = nullptr;
    QAction* copyMarkdown = nullptr;
    QAction* print = nullptr;
    QAction* save = nullptr;
    QAction* clear = nullptr;
    // Secondary charts
    QAction* social = nullptr;
    QAction* vegetation = nullptr;
    QAction* water = nullptr;
    QAction* terrain = nullptr;
    QAction* weather = nullptr;

    // The roll on a secondary chart's slot; null for another slot.
    QAction* roll(ChartSlot slot) const;

    // The enabled rule: each action as the states give it; Weather is always enabled.
    void follow(const ButtonStates& states);
};

}  // namespace olvar
