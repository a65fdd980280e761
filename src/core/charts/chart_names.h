// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "charts/chart_slots.h"

namespace olvar {

// The display name of an encounter slot ("Main", "Social/Culture", "Vegetation " with its
// trailing blank, ...).
std::string ChartName(ChartSlot slot);
// The same by slot number; the empty text for a number that names no slot.
std::string ChartName(std::int16_t chartNumber);

// "Spring" to "Winter".
std::string seasonName(Season season);

// "Spring.oem" to "Winter.oem".
std::string defaultWeatherFile(Season season);

}  // namespace olvar
