// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>
#include <string>

#include "window/main/chart_location.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"

namespace olvar {

namespace {

// The dialog of one chart the user picks: its slot, title and filter.
struct ChartChoice {
    ChartSlot slot;
    const char* title;
    const char* filter;
};

constexpr std::array<ChartChoice, 5> kChartChoices{{
    {kMainSlot, "Select Main Chart file",
     "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*"},
    {kSocialSlot, "Select Secondary Chart file for Social/Culture",
     "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*"},
    {kVegetationSlot, "Select Secondary Chart file for Vegetation",
     "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*"},
    {kWaterSlot, "Select Secondary Chart file for Water Source",
     "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*"},
    {kTerrainSlot, "Select Secondary Chart file for Terrain",
     "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*"},
}};

const ChartChoice& choiceFor(ChartSlot slot) {
    for (const ChartChoice& choice : kChartChoices)
        if (choice.slot == slot) return choice;
    return kChartChoices.front();  // not reached: only the slots above have a folder button
}

}  // namespace

// The dialog starts at the slot's last chart; cancelling it changes nothing.
void EncountersWindow::chooseChart(ChartSlot slot) {
    const ChartChoice& choice = choiceFor(slot);
    const std::string path =
        ChooseFile(platform_, choice.title, store_.charts[slot].fileName, choice.filter, 1);
    if (path.empty()) return;
    loadChartInto(slot, path);
}

// A failed load has emptied the slot and shown why; the label keeps the name of the chart
// loaded before, and the buttons follow the slot either way.
void EncountersWindow::loadChartInto(ChartSlot slot, const std::string& path) {
    if (loadChartFile(slot, path)) showChartName(slot, path);
}

// A chart saved in the chart editor loads into its slot or season as a chosen one does.
void EncountersWindow::reloadChart(ChartSlot slot, const std::string& path) {
    if (slot == kMonstersSlot || slot == kAnimalsSlot) {
        if (loadChartFile(slot, path))
            platform_.writeSetting(
                settings::kFiles,
                slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals,
                path);
        return;
    }
    loadChartInto(slot, path);
}

void EncountersWindow::reloadWeatherChart(Season season, const std::string& path) {
    loadWeatherInto(season, path);
}

// Every chart the window loads or empties goes through these, so that what follows the charts
// (the commands' states, the tool windows) hears of it. A failed load has emptied its slot.
bool EncountersWindow::loadChartFile(ChartSlot slot, const std::string& path) {
    const bool loaded = loadAndShow(platform_, store_, slot, path);
    emit chartsChanged();
    return loaded;
}

bool EncountersWindow::loadWeatherFile(Season season, const std::string& path) {
    const bool loaded = loadWeatherAndShow(platform_, store_, season, path);
    emit chartsChanged();
    return loaded;
}

void EncountersWindow::emptySlot(ChartSlot slot) {
    store_.charts[slot] = ChartRecord{};
    emit chartsChanged();
}

}  // namespace olvar
