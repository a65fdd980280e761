// SPDX-License-Identifier: MIT
#pragma once

namespace olvar {

class EncountersWindow;

// File > Import Chart...: asks for a table file, previews it as a chart (ImportChartDialog), asks
// where to save the chart, writes it whole and loads it into its slot.
void importChart(EncountersWindow& window);

}  // namespace olvar
