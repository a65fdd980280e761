// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <QString>

#include "editing/chart_document.h"
#include "editing/chart_place.h"
#include "editing/live_check.h"
#include "window/tools/editor/editor_columns.h"

class QTableWidget;

namespace olvar {

// Fills the editor's table with the chart's rows as the check found them: each row headed by its
// line in the file, its fields editable, each chance with the rolls that choose it (editable as
// the rolls the row takes, but on a weather chart), the text as it shows, and the row's hazards
// in bold. Cells already there are kept, so that an open cell editor stays open.
void fillRowsTable(QTableWidget& table, const editing::ChartDocument& document,
                   const editing::LiveCheck& check, const std::vector<EditorColumn>& columns);

// The lines above the table: the main chart's stretches with the chart as it stands, the
// party's state (still or moving) first; whether the chart loads; the hazards of no one row.
QString stretchSummary(const editing::LiveCheck& check, const editing::ChartPlace& place,
                       bool still);

}  // namespace olvar
