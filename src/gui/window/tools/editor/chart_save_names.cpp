// SPDX-License-Identifier: MIT
#include "window/tools/editor/chart_save_names.h"

#include "charts/chart_names.h"
#include "window/main/chart_location.h"

namespace olvar {

const char* chartSaveFilter(const editing::ChartPlace& place) {
    if (std::holds_alternative<Season>(place)) return kMiscellaneousChartFilter;
    switch (std::get<ChartSlot>(place)) {
        case ChartSlot::Main:
            return "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*";
        case ChartSlot::Social:
            return "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*";
        case ChartSlot::Vegetation:
            return "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*";
        case ChartSlot::Water:
            return "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*";
        case ChartSlot::Terrain:
            return "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*";
        case ChartSlot::Monsters:
        case ChartSlot::Animals:
            return kMiscellaneousChartFilter;
    }
    return kMiscellaneousChartFilter;
}

std::string newChartFileName(const editing::ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place)) return seasonName(*season) + ".oem";
    switch (std::get<ChartSlot>(place)) {
        case ChartSlot::Main:
            return "New chart.oen";
        case ChartSlot::Social:
            return "New chart.oes";
        case ChartSlot::Vegetation:
            return "New chart.oev";
        case ChartSlot::Water:
            return "New chart.oew";
        case ChartSlot::Terrain:
            return "New chart.oet";
        case ChartSlot::Monsters:
            return "Universal Monsters.oem";
        case ChartSlot::Animals:
            return "Universal Animals.oem";
    }
    return "New chart.oem";
}

}  // namespace olvar
