// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include <QObject>

#include "charts/chart_slots.h"

class QAction;

namespace olvar {

struct ButtonStates;
struct ResultCommandStates;

// Every command of the window, each one action: its menu text, its button caption (the action's
// icon text, with the button's own mnemonic), its shortcut and its enabled rule. A button and a
// menu entry both show the action, so they are enabled together and do the same; the window
// connects each action's triggered signal to its work. Commands with only a button (the dice bar)
// or only a menu entry are actions all the same.
class WindowCommands : public QObject {
    Q_OBJECT
  public:
    explicit WindowCommands(QObject* parent);

    // File
    QAction* openRegion = nullptr;
    // File > Charts: the folder buttons' command, which has no text of its own on the button.
    QAction* chooseMain = nullptr;
    QAction* chooseSocial = nullptr;
    QAction* chooseVegetation = nullptr;
    QAction* chooseWater = nullptr;
    QAction* chooseTerrain = nullptr;
    QAction* weatherCharts = nullptr;
    QAction* universalMonsters = nullptr;
    QAction* universalAnimals = nullptr;
    QAction* quit = nullptr;

    // Encounters
    QAction* generate = nullptr;
    // The Copy button copies the whole result; Edit > Copy the selection when there is one.
    QAction* copyResult = nullptr;
    QAction* copy = nullptr;
    QAction* copyMarkdown = nullptr;
    QAction* print = nullptr;
    QAction* save = nullptr;
    QAction* clear = nullptr;

    // Edit: named for what they take back or bring again once there is something.
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* pin = nullptr;   // checkable: the result on show is pinned in the session log
    QAction* note = nullptr;  // its note

    // History
    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* history = nullptr;  // checkable: the history panel shows

    // Secondary charts
    QAction* social = nullptr;
    QAction* vegetation = nullptr;
    QAction* water = nullptr;
    QAction* terrain = nullptr;
    QAction* weather = nullptr;
    // Roll > Season: the season list's choice, which has no label to carry a mnemonic; one
    // checked entry for each season, spring to winter.
    std::array<QAction*, 4> seasons{};

    // Help
    QAction* chartFiles = nullptr;
    QAction* about = nullptr;
    // The result view's zoom, on the window without a menu entry.
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;

    // The dice bar: a die of each fixed size (4 to 30 and the percentile dice), the three
    // open-ended rolls, C (clear the total), the bonus and the penalty, one die of any size and
    // several; copying the result or the total.
    QAction* die(int size) const;
    QAction* openEnded(std::int16_t variety) const;
    QAction* clearTotal = nullptr;
    QAction* bonus = nullptr;
    QAction* penalty = nullptr;
    QAction* customDie = nullptr;
    QAction* customDice = nullptr;
    QAction* copyDiceResult = nullptr;
    QAction* copyDiceTotal = nullptr;

    // The roll on a secondary chart's slot; null for another slot.
    QAction* roll(ChartSlot slot) const;
    // The choice of a chart for a slot that has a folder button; null for another slot.
    QAction* chooseChart(ChartSlot slot) const;
    // The season's entry of Roll > Season.
    QAction* season(Season season) const;

    // The enabled rule of the commands that follow the charts and the result on show; Weather is
    // always enabled.
    void follow(const ButtonStates& states);
    // The enabled rule and names of Back, Forward, Undo, Redo, Pin and Note.
    void follow(const ResultCommandStates& states);

  private:
    std::array<QAction*, 8> dice_{};
    std::array<QAction*, 3> openEnded_{};
};

}  // namespace olvar
