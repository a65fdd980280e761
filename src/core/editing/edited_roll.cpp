// SPDX-License-Identifier: MIT
#include "editing/edited_roll.h"

#include "editing/live_check.h"
#include "generators/chart_roller.h"
#include "output/weather_report.h"

namespace olvar::editing {

// Rolls once on an edited chart. storeWithDocument puts the document's chart into a copy of the
// loaded charts, and the roller works on that copy, so links reach the other charts and loaded
// stays as it was. Each early return gives why and leaves rolled false.
EditedRoll rollDocument(const ChartDocument& document, const ChartPlace& place,
                        const ChartStore& loaded, RandomSource& random,
                        const RollContext& context) {
    EditedRoll roll;
    const StoreWith with = storeWithDocument(loaded, document, place, "");
    if (!with.store) {
        roll.why = "the chart does not load yet: " + with.why;
        return roll;
    }
    ChartRoller roller(*with.store, random, weatherReportRtf);
    if (const Season* season = std::get_if<Season>(&place)) {
        // A chart can load and still have no rows, so this is tested before rolling.
        if (with.store->weatherCharts[*season].rows.empty()) {
            roll.why = "the chart has no rows yet";
            return roll;
        }
        roll.body = roller.RandomWeather(*season);
    } else {
        const ChartSlot slot = std::get<ChartSlot>(place);
        if (with.store->charts[slot].rows.empty()) {
            roll.why = "the chart has no rows yet";
            return roll;
        }
        roll.body = roller.RandomEncounter(slot, context);
        // An empty body is a finished roll too, so it gets a text to show.
        if (roll.body.empty()) roll.body = "No encounter.";
    }
    roll.rolled = true;
    return roll;
}

}  // namespace olvar::editing
