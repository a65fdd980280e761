// SPDX-License-Identifier: MIT
#pragma once

#include "editing/chart_document.h"

namespace olvar::editing {

// A new chart for the place to start from: the kind's header and a few rows that show how the
// rows of that chart are written (limits that leave room for no encounter on the main chart,
// a last row that takes the open end on the others, a link and alternatives).
ChartDocument chartTemplate(const ChartPlace& place);

}  // namespace olvar::editing
