#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/chart_loader.h"
#include "charts/chart_record.h"
#include "support/fake_platform.h"

namespace olvar::testing {

// Every sample chart in its slot and season, as `--charts samples/charts` loads them.
inline std::unique_ptr<ChartStore> loadSampleStore() {
    auto store = std::make_unique<ChartStore>();
    FakePlatform platform;
    const std::string dir = std::string(OLVAR_SAMPLES_DIR) + "/";
    const char* encounter[] = {"",
                               "Greywood Marches.oen",
                               "Greywood Marches.oes",
                               "Greywood Marches.oev",
                               "Greywood Marches.oew",
                               "Greywood Marches.oet",
                               "Universal Monsters.oem",
                               "Universal Animals.oem"};
    for (std::int16_t slot = 1; slot <= kSlotCount; ++slot)
        EXPECT_TRUE(LoadChart(*store, platform, dir + encounter[slot], slot)) << encounter[slot];
    const char* weather[] = {"", "Spring.oem", "Summer.oem", "Autumn.oem", "Winter.oem"};
    for (std::int16_t season = 1; season <= kSeasonCount; ++season) {
        std::string path = dir + weather[season];
        EXPECT_TRUE(LoadWeatherChart(*store, platform, path, season)) << path;
    }
    return store;
}

}  // namespace olvar::testing
