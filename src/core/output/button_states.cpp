// SPDX-License-Identifier: MIT
#include "output/button_states.h"

namespace olvar {

namespace {

// Works out which buttons are enabled from the loaded charts and the presence of a result. A chart
// counts as loaded once it has a row. The states are a snapshot, so they must be computed again
// when either input changes.
bool hasRows(const ChartStore& store, ChartSlot slot) {
    return !store.charts[slot].rows.empty();
}

}  // namespace

ButtonStates buttonStates(const ChartStore& store, bool hasResult) {
    ButtonStates states;
    states.generate = hasRows(store, kMainSlot) && hasRows(store, kSocialSlot) &&
                      hasRows(store, kWaterSlot) && hasRows(store, kTerrainSlot) &&
                      hasRows(store, kVegetationSlot);
    states.social = hasRows(store, kSocialSlot);
    states.veg = hasRows(store, kVegetationSlot);
    states.terrain = hasRows(store, kTerrainSlot);
    states.water = hasRows(store, kWaterSlot);
    // The four output buttons depend on the result alone, whatever charts are loaded.
    states.copy = hasResult;
    states.save = hasResult;
    states.print = hasResult;
    states.clear = hasResult;
    return states;
}

}  // namespace olvar
