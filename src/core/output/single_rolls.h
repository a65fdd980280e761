// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "generators/chart_roller.h"

namespace olvar {

// The bold label in front of a single roll on a secondary chart: slots 2 to 5 (social/culture,
// vegetation, water source, terrain); the empty text for any other slot.
std::string singleRollLabel(ChartSlot slot);

// The label in front of a weather report. It has no blank before "\plain": a report starts
// with a paragraph break, so its items stand on lines of their own below the label.
std::string weatherRollLabel();

// The body of a roll button: the label, then one roll on the slot.
rtf::RtfText singleRollBody(ChartRoller& roller, ChartSlot slot, const RollContext& context);

// The body of the Weather button: the label, then the weather report of the season.
rtf::RtfText weatherRollBody(ChartRoller& roller, Season season);

}  // namespace olvar
