#include <array>
#include <cstdint>
#include <string>

#include "charts/chart_loader.h"
#include "window/main_window.h"

namespace olvar {

namespace {

// The dialog of one chart the user picks: its slot, title and filter.
struct ChartChoice {
    std::int16_t chartNumber;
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

const ChartChoice& choiceFor(std::int16_t chartNumber) {
    for (const ChartChoice& choice : kChartChoices)
        if (choice.chartNumber == chartNumber) return choice;
    return kChartChoices.front();  // not reached: only the slots above have a folder button
}

}  // namespace

// The dialog starts at the slot's last chart; cancelling it changes nothing.
void EncountersWindow::chooseChart(std::int16_t chartNumber) {
    const ChartChoice& choice = choiceFor(chartNumber);
    const std::string path =
        ChooseFile(platform_, choice.title,
                   store_.charts[static_cast<std::size_t>(chartNumber)].fileName, choice.filter, 1);
    if (path.empty()) return;
    loadChartInto(chartNumber, path);
}

// A failed load has emptied the slot and shown why; the label keeps the name of the chart
// loaded before, and the buttons follow the slot either way.
void EncountersWindow::loadChartInto(std::int16_t chartNumber, const std::string& path) {
    if (LoadChart(store_, platform_, path, chartNumber)) showChartName(chartNumber, path);
    EnableDisableButtons();
}

}  // namespace olvar
