// SPDX-License-Identifier: MIT
#include "window/tools/editor/chart_save_names.h"

#include <algorithm>
#include <array>

#include "charts/chart_names.h"
#include "window/main/chart_location.h"

namespace olvar {

namespace {

// Ties a chart slot to the name a new chart for it is offered under.
struct SlotFile {
    ChartSlot slot;
    const char* newName;
};

// Looked up by slot, so the order is free. Monsters and animals share an extension and differ only
// by name.
constexpr std::array<SlotFile, 7> kSlotFiles{{
    {ChartSlot::Main, "New chart.oen"},
    {ChartSlot::Social, "New chart.oes"},
    {ChartSlot::Vegetation, "New chart.oev"},
    {ChartSlot::Water, "New chart.oew"},
    {ChartSlot::Terrain, "New chart.oet"},
    {ChartSlot::Monsters, "Universal Monsters.oem"},
    {ChartSlot::Animals, "Universal Animals.oem"},
}};

// Gives null for a place that is not a slot and for a slot absent from the table, so callers need
// a fallback. The pointer is into the constant table and stays valid.
const SlotFile* slotFile(const editing::ChartPlace& place) {
    const ChartSlot* slot = std::get_if<ChartSlot>(&place);
    if (slot == nullptr) return nullptr;
    const auto* found = std::find_if(kSlotFiles.begin(), kSlotFiles.end(),
                                     [&](const SlotFile& file) { return file.slot == *slot; });
    return found == kSlotFiles.end() ? nullptr : found;
}

}  // namespace

const char* chartSaveFilter(const editing::ChartPlace& place) {
    const ChartSlot* slot = std::get_if<ChartSlot>(&place);
    return slot != nullptr ? chartFileFilter(*slot) : kMiscellaneousChartFilter;
}

// Seasons are settled first, as slotFile() knows only slots. Whatever has no entry gets the
// general name.
std::string newChartFileName(const editing::ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place)) return seasonName(*season) + ".oem";
    const SlotFile* file = slotFile(place);
    return file != nullptr ? file->newName : "New chart.oem";
}

}  // namespace olvar
