#include "output/single_rolls.h"

#include "charts/chart_record.h"

namespace olvar {

std::string singleRollLabel(ChartSlot slot) {
    switch (slot) {
        case kSocialSlot:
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

std::string singleRollBody(ChartRoller& roller, ChartSlot slot, const RollContext& context) {
    return singleRollLabel(slot) + roller.RandomEncounter(slot, context);
}

std::string weatherRollBody(ChartRoller& roller, Season season) {
    return kWeatherRollLabel + roller.RandomWeather(season);
}

}  // namespace olvar
