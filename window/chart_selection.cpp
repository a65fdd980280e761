#include <array>
#include <cstdint>
#include <string>

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "charts/file_name_part.h"
#include "window/chart_drop.h"
#include "window/chart_location.h"
#include "window/frm_encounters.h"

namespace olvar {

namespace {

// One chart the user picks: its slot, the folder button that opens the dialog, the label that
// shows the chart's name, and the dialog's title and filter.
struct ChartChoice {
    ChartSlot slot;
    QPushButton* frmEncounters::*button;
    QLabel* frmEncounters::*nameLabel;
    const char* title;
    const char* filter;
};

constexpr std::array<ChartChoice, 5> kChartChoices{{
    {kMainSlot, &frmEncounters::cmdMainBrowse, &frmEncounters::lblMainChart,
     "Select Main Chart file", "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*"},
    {kSocialSlot, &frmEncounters::cmdSecSocialBrowse, &frmEncounters::lblSecSocial,
     "Select Secondary Chart file for Social/Culture",
     "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*"},
    {kVegetationSlot, &frmEncounters::cmdSecVegBrowse, &frmEncounters::lblSecVeg,
     "Select Secondary Chart file for Vegetation",
     "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*"},
    {kWaterSlot, &frmEncounters::cmdSecWaterBrowse, &frmEncounters::lblSecWater,
     "Select Secondary Chart file for Water Source",
     "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*"},
    {kTerrainSlot, &frmEncounters::cmdSecTerrainBrowse, &frmEncounters::lblSecTerrain,
     "Select Secondary Chart file for Terrain",
     "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*"},
}};

const ChartChoice& choiceFor(ChartSlot slot) {
    for (const ChartChoice& choice : kChartChoices)
        if (choice.slot == slot) return choice;
    return kChartChoices.front();  // not reached: only the slots above have a folder button
}

}  // namespace

void frmEncounters::connectChartSelection() {
    for (const ChartChoice& choice : kChartChoices) {
        const ChartSlot slot = choice.slot;
        QPushButton* button = this->*choice.button;
        connect(button, &QPushButton::clicked, this, [this, slot] { chooseChart(slot); });
        // A chart file dropped on the folder button or on the name beside it loads as if chosen.
        const auto load = [this, slot](const std::string& path) { loadChartInto(slot, path); };
        new ChartDropTarget(button, load);
        new ChartDropTarget(this->*choice.nameLabel, load);
    }
}

// The dialog starts at the slot's last chart; cancelling it changes nothing.
void frmEncounters::chooseChart(ChartSlot slot) {
    const ChartChoice& choice = choiceFor(slot);
    const std::string path =
        ChooseFile(platform_, choice.title, store_.charts[slot].fileName, choice.filter, 1);
    if (path.empty()) return;
    loadChartInto(slot, path);
}

// A failed load has emptied the slot and shown why; the label keeps the name of the chart
// loaded before, and the buttons follow the slot either way.
void frmEncounters::loadChartInto(ChartSlot slot, const std::string& path) {
    if (loadAndShow(platform_, store_, slot, path)) showChartName(slot, path);
    EnableDisableButtons();
}

void frmEncounters::showChartName(ChartSlot slot, const std::string& path) {
    QLabel* label = this->*choiceFor(slot).nameLabel;
    label->setText(QString::fromStdString(parseFilenamePart(path)));
    label->setToolTip(QDir::toNativeSeparators(QString::fromStdString(path)));
}

}  // namespace olvar
