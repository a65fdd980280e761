// SPDX-License-Identifier: MIT
#include "output/single_rolls.h"

#include "charts/chart_record.h"
#include "generators/result_limit.h"
#include "output/rtf_vocabulary.h"

namespace olvar {

namespace {

// The label in bold, then the body style again.
std::string boldLabel(std::string_view label) {
    std::string text(rtf_words::kBold);
    text += label;
    text += rtf_words::kBodyStyle;
    return text;
}

}  // namespace

std::string singleRollLabel(ChartSlot slot) {
    switch (slot) {
        case kSocialSlot:
            return boldLabel("Social/Culture: ");
        case kVegetationSlot:
            return boldLabel("Vegetation: ");
        case kWaterSlot:
            return boldLabel("Water Source: ");
        case kTerrainSlot:
            return boldLabel("Terrain: ");
        default:
            return {};
    }
}

std::string weatherRollLabel() {
    // No blank before the style: a report starts with a paragraph break.
    return boldLabel("Weather:");
}

rtf::RtfText singleRollBody(ChartRoller& roller, ChartSlot slot, const RollContext& context) {
    return singleRollLabel(slot) + withinResultLimit(roller.RandomEncounter(slot, context));
}

rtf::RtfText weatherRollBody(ChartRoller& roller, Season season) {
    return weatherRollLabel() + withinResultLimit(roller.RandomWeather(season));
}

}  // namespace olvar
