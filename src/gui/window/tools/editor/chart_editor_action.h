// SPDX-License-Identifier: MIT
#pragma once

#include "editing/chart_place.h"

class QAction;

namespace olvar {

class ChartEditorWindow;
class EncountersWindow;

// The "Edit Chart…" action (Ctrl+E): asks which chart to edit and opens its editor. Adds an
// "Edit Chart…" entry to the context menu of the chart name boxes too, and has the main window
// ask about an editor's unsaved changes before it closes.
QAction* createChartEditorAction(EncountersWindow& window);

// Opens (or raises) the editor of the place: its loaded file, or a new chart from the template
// when the place has none. Nothing when the file cannot be edited (the user was told why).
ChartEditorWindow* openChartEditor(EncountersWindow& window, const editing::ChartPlace& place);

}  // namespace olvar
