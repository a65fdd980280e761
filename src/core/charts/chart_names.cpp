// SPDX-License-Identifier: MIT
#include "charts/chart_names.h"

#include <array>

namespace olvar {

// Gives the fixed display words for encounter slots and seasons. The tables are built at compile
// time by assigning to named enumerators, so the order of the assignments does not matter. The
// overload by number and the weather file name both build on these lookups.
std::string ChartName(ChartSlot slot) {
    static constexpr BySlot<const char*> names = [] {
        BySlot<const char*> table;
        table[ChartSlot::Main] = "Main";
        table[ChartSlot::Social] = "Social/Culture";
        table[ChartSlot::Vegetation] = "Vegetation ";
        table[ChartSlot::Water] = "Water Source";
        table[ChartSlot::Terrain] = "Terrain";
        table[ChartSlot::Monsters] = "U. Monsters";
        table[ChartSlot::Animals] = "U. Animals";
        return table;
    }();
    return names[slot];
}

std::string ChartName(std::int16_t chartNumber) {
    // The number is turned into a slot first, so the table is never indexed with a raw number.
    const std::optional<ChartSlot> slot = slotFromNumber(chartNumber);
    return slot ? ChartName(*slot) : std::string();
}

std::string seasonName(Season season) {
    static constexpr BySeason<const char*> names = [] {
        BySeason<const char*> table;
        table[Season::Spring] = "Spring";
        table[Season::Summer] = "Summer";
        table[Season::Autumn] = "Autumn";
        table[Season::Winter] = "Winter";
        return table;
    }();
    return names[season];
}

std::string defaultWeatherFile(Season season) {
    // Built from the display name, so rewording a season above also changes its default file name.
    return seasonName(season) + ".oem";
}

}  // namespace olvar
