// SPDX-License-Identifier: MIT
#include "editing/chart_place.h"

#include "charts/chart_names.h"

namespace olvar::editing {

// Maps a place, either an encounter slot or a season, to its file kind, its caption and a single
// number, and gives each kind its row width. Seasons are numbered after the slots: placeNumber
// adds kSlotCount and placeFromNumber takes it off again.
FileKind fileKindOf(const ChartPlace& place) {
    if (std::holds_alternative<Season>(place)) return FileKind::Weather;
    return std::get<ChartSlot>(place) == kMainSlot ? FileKind::Main : FileKind::Secondary;
}

std::string placeName(const ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place)) return seasonName(*season) + " weather";
    std::string name = ChartName(std::get<ChartSlot>(place));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

int placeNumber(const ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place))
        return kSlotCount + seasonNumber(*season);
    return slotNumber(std::get<ChartSlot>(place));
}

std::optional<ChartPlace> placeFromNumber(int number) {
    // Slots are tried first. With seven slots, 9 is no slot, so season 9 - 7 = 2 is looked up.
    if (const std::optional<ChartSlot> slot = slotFromNumber(number)) return *slot;
    if (const std::optional<Season> season = seasonFromNumber(number - kSlotCount)) return *season;
    return std::nullopt;
}

int fieldCount(FileKind kind) {
    switch (kind) {
        case FileKind::Main:
            return 3;
        case FileKind::Secondary:
            return 2;
        case FileKind::Weather:
            return 5;
    }
    return 2;
}

}  // namespace olvar::editing
