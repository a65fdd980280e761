// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "editing/chart_place.h"

namespace olvar {

// The save dialog's filter for a chart of the place: its own kind's extension, then all files.
const char* chartSaveFilter(const editing::ChartPlace& place);

// The name a new chart of the place is first offered under.
std::string newChartFileName(const editing::ChartPlace& place);

}  // namespace olvar
