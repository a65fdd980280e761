// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/chart_loader.h"
#include "charts/chart_record.h"

namespace olvar::testing {

// Every sample chart in its slot and season, as `--charts samples/charts` loads them.
inline std::unique_ptr<ChartStore> loadSampleStore() {
    auto store = std::make_unique<ChartStore>();
    const std::string dir = std::string(OLVAR_SAMPLES_DIR) + "/";
    // Indexed by slotNumber. The empty entry fills index 0, so number 1 gives the .oen file and
    // number 7 Universal Animals.oem; a greater number would read past the end.
    const char* encounter[] = {"",
                               "Greywood Marches.oen",
                               "Greywood Marches.oes",
                               "Greywood Marches.oev",
                               "Greywood Marches.oew",
                               "Greywood Marches.oet",
                               "Universal Monsters.oem",
                               "Universal Animals.oem"};
    for (const ChartSlot slot : kChartSlots) {
        const char* file = encounter[slotNumber(slot)];
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function returning a
        // pointer cannot do. A chart that fails is reported by name and the loop goes on.
        EXPECT_TRUE(storeChart(*store, slot, LoadChart(dir + file, slot))) << file;
    }
    const char* weather[] = {"", "Spring.oem", "Summer.oem", "Autumn.oem", "Winter.oem"};
    for (const Season season : kSeasons) {
        // Number 1 gives Spring.oem and number 4 Winter.oem.
        const std::string path = dir + weather[seasonNumber(season)];
        EXPECT_TRUE(storeWeatherChart(*store, season, LoadWeatherChart(path))) << path;
    }
    return store;
}

}  // namespace olvar::testing
