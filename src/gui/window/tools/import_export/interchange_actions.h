// SPDX-License-Identifier: MIT
#pragma once

namespace olvar {

class EncountersWindow;

// File > Import Chart..., Export Chart... and Export Region..., put in the File menu after
// Weather Charts... Import asks for a table file, previews it as a chart (ImportChartDialog),
// asks where to save the chart, writes it whole and loads it into its slot. Export Chart asks
// which loaded chart and where, the save dialog's filter choosing the format (Foundry VTT roll
// table, Markdown lookup table, CSV); Export Region writes the main and secondary charts and the
// universal charts, whose links become links between the tables.
void addInterchangeActions(EncountersWindow& window);

}  // namespace olvar
