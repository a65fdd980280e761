// SPDX-License-Identifier: MIT
#pragma once

class QAction;

namespace olvar {

class ChartOddsWindow;
class EncountersWindow;

// The "Chart Odds…" action (Ctrl+I), added to the window so that its shortcut works; a menu may
// take it as well. It opens the window's Chart Odds window, made on first use, which follows the
// still/moving option and is refreshed after every roll.
QAction* createChartOddsAction(EncountersWindow& window);

// Opens (or raises) the Chart Odds window of the main window and gives it.
ChartOddsWindow* openChartOdds(EncountersWindow& window);

}  // namespace olvar
