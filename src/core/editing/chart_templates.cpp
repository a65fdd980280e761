// SPDX-License-Identifier: MIT
#include "editing/chart_templates.h"

#include <array>
#include <string>
#include <vector>

namespace olvar::editing {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds starter charts: rowsFor picks sample rows for the place, and chartTemplate inserts them
// in order into an empty document of the matching kind. The texts in a row must match fieldCount,
// five for weather, three for the main chart and two for the rest, since insertRow pads or cuts
// without a message.
Rows rowsFor(const ChartPlace& place) {
    if (std::holds_alternative<Season>(place)) {
        return {{"Mild", "Damp", "Overcast", "Drizzle", "Light westerly"},
                {"Warm", "Dry", "Clear", "None", "Calm"},
                {"Cool", "Humid", "Broken cloud", "Showers", "Fresh breeze"}};
    }
    switch (std::get<ChartSlot>(place)) {
        case ChartSlot::Main:
            return {{"10", "5", "Wolves"},
                    {"20", "10", "\\Bandits\\Merchants"},
                    {"30", "15", "!M"},
                    {"40", "20", "!S"}};
        case ChartSlot::Social:
            // The comma in "Pilgrims, lost" makes rowBytes put that field in quotes.
            return {{"40", "Farmers"}, {"70", "Pilgrims, lost"}, {"100", "\\Soldiers\\Knights"}};
        case ChartSlot::Vegetation:
            return {{"50", "Open grassland"}, {"90", "Scrub"}, {"100", "Ancient trees"}};
        case ChartSlot::Water:
            return {{"60", "A stream"}, {"95", "A spring"}, {"100", "A lake"}};
        case ChartSlot::Terrain:
            return {{"50", "Rolling hills"}, {"90", "Broken ground"}, {"100", "!W"}};
        case ChartSlot::Monsters:
            return {{"50", "Ogre"}, {"90", "Troll"}, {"100", "Dragon"}};
        case ChartSlot::Animals:
            return {{"50", "Deer"}, {"90", "Boar"}, {"100", "Bear"}};
    }
    return {};
}

}  // namespace

ChartDocument chartTemplate(const ChartPlace& place) {
    ChartDocument document(fileKindOf(place));
    int at = 0;
    // The result can be dropped because the sample texts are plain ASCII without double quotes,
    // line breaks or control characters. New samples must keep to that, or their row would be left
    // out silently.
    for (std::vector<std::string>& fields : rowsFor(place))
        static_cast<void>(document.insertRow(at++, std::move(fields)));
    return document;
}

}  // namespace olvar::editing
