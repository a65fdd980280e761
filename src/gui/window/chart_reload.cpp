// SPDX-License-Identifier: MIT
#include "window/chart_location.h"
#include "window/main_window.h"
#include "window/saved_state.h"

namespace olvar {

// Loads a chart again from a path, sending the universal monsters and animals charts through
// loadAndShow, other slots through loadChartInto and weather charts by season.
void EncountersWindow::reloadChart(ChartSlot slot, const std::string& path) {
    if (slot == kMonstersSlot || slot == kAnimalsSlot) {
        // The setting is written only when loadAndShow returns true; otherwise the stored path
        // stays.
        if (loadAndShow(platform_, store_, slot, path))
            platform_.writeSetting(
                settings::kFiles,
                slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals,
                path);
        EnableDisableButtons();
        return;
    }
    loadChartInto(slot, path);
}

void EncountersWindow::reloadWeatherChart(Season season, const std::string& path) {
    loadWeatherInto(season, path);
}

}  // namespace olvar
