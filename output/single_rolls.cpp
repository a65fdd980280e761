/*
 * Builds the RTF body for a roll on one chart or on the weather: a label, then the roller's text
 * as withinResultLimit returns it. The label is added afterwards, so it is not part of what that
 * call is given.
 */
#include "output/single_rolls.h"

#include "charts/chart_record.h"
#include "generators/result_limit.h"

namespace olvar {

std::string singleRollLabel(std::int16_t chartNumber) {
    switch (chartNumber) {
        case kSocialSlot:
            // "\plain" ends the bold but also resets font and size, so both are set again.
            return "\\b Social/Culture: \\plain\\f2\\fs17 ";
        case kVegetationSlot:
            return "\\b Vegetation: \\plain\\f2\\fs17 ";
        case kWaterSlot:
            return "\\b Water Source: \\plain\\f2\\fs17 ";
        case kTerrainSlot:
            return "\\b Terrain: \\plain\\f2\\fs17 ";
        default:
            return {};
    }
}

std::string singleRollBody(ChartRoller& roller, std::int16_t chartNumber) {
    return singleRollLabel(chartNumber) + withinResultLimit(roller.RandomEncounter(chartNumber));
}

std::string weatherRollBody(ChartRoller& roller, std::int16_t season) {
    return kWeatherRollLabel + withinResultLimit(roller.RandomWeather(season));
}

}  // namespace olvar
