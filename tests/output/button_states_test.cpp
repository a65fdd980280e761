// SPDX-License-Identifier: MIT
#include "output/button_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olvar {
namespace {

// Checks which buttons are enabled for a given set of loaded charts and a given presence of a
// result. A helper builds a store in which the listed slots hold one row and the rest stay empty,
// and the table compares the whole set of states at once. The cases show two independent groups:
// the chart buttons follow the slots, and copy, save, print and clear follow the result alone. A
// last test separates a chart's rows from its file name.
ChartStore storeWith(const std::vector<std::int16_t>& loadedSlots) {
    ChartStore store;
    for (const std::int16_t slot : loadedSlots)
        store.charts[*slotFromNumber(slot)].rows = {{100, 100, "Row"}};
    return store;
}

struct StatesCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    std::string name;
    // Slot numbers: 1 is main, 2 social, 3 vegetation, 4 water and 5 terrain. Numbers 6 and 7 are
    // the universal charts, which generate doesn't wait for.
    std::vector<std::int16_t> loaded;
    bool hasResult;
    // Filled by position, with terrain before water although their slot numbers run the other way:
    // loading only slot 5 sets the fourth field, only slot 4 the fifth.
    ButtonStates expected;
};

class ButtonStatesTable : public ::testing::TestWithParam<StatesCase> {};

TEST_P(ButtonStatesTable, FollowTheChartsAndTheResult) {
    const StatesCase& c = GetParam();
    EXPECT_EQ(buttonStates(storeWith(c.loaded), c.hasResult), c.expected);
}

// Fields: generate, social, veg, terrain, water, copy, save, print, clear.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStatesTable,
    ::testing::Values(StatesCase{"NothingLoadedNoResult", {}, false, {}},
                      StatesCase{"MainAndSecondariesLoaded",
                                 {1, 2, 3, 4, 5},
                                 false,
                                 {true, true, true, true, true, false, false, false, false}},
                      StatesCase{"UniversalChartsAreNotNeeded",
                                 {1, 2, 3, 4, 5},
                                 true,
                                 {true, true, true, true, true, true, true, true, true}},
                      StatesCase{"EverythingButSocial",
                                 {1, 3, 4, 5, 6, 7},
                                 false,
                                 {false, false, true, true, true, false, false, false, false}},
                      StatesCase{"EverythingButMain",
                                 {2, 3, 4, 5, 6, 7},
                                 false,
                                 {false, true, true, true, true, false, false, false, false}},
                      StatesCase{"OnlyTerrain",
                                 {5},
                                 false,
                                 {false, false, false, true, false, false, false, false, false}},
                      StatesCase{"OnlyWater",
                                 {4},
                                 false,
                                 {false, false, false, false, true, false, false, false, false}},
                      StatesCase{"ResultWithoutCharts",
                                 {},
                                 true,
                                 {false, false, false, false, false, true, true, true, true}}),
    [](const ::testing::TestParamInfo<StatesCase>& info) { return info.param.name; });

TEST(ButtonStates, ASlotWithAHeaderAndNoRowsCountsAsEmpty) {
    ChartStore store = storeWith({1, 2, 3, 4, 5});
    // Only the rows go, and a file name is set, so the name alone must not enable a button.
    // Generate goes off along with veg because it needs all five slots.
    store.charts[kVegetationSlot].rows.clear();
    store.charts[kVegetationSlot].fileName = "Forest.oev";
    const ButtonStates states = buttonStates(store, false);
    EXPECT_FALSE(states.generate);
    EXPECT_FALSE(states.veg);
    EXPECT_TRUE(states.social);
}

}  // namespace
}  // namespace olvar
