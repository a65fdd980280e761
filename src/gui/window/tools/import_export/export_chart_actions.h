// SPDX-License-Identifier: MIT
#pragma once

namespace olvar {

class EncountersWindow;

// File > Export Chart...: asks which loaded chart and where, the save dialog's filter choosing
// the format (Foundry VTT roll table, Markdown lookup table, CSV).
void exportChart(EncountersWindow& window);

// File > Export Region...: the main and secondary charts and the universal charts, whose links
// become links between the tables.
void exportRegion(EncountersWindow& window);

}  // namespace olvar
