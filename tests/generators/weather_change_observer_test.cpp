// SPDX-License-Identifier: MIT
// The roller tells an observer the items of a weather change and gives the same text as without.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "generators/chart_roller.h"
#include "generators/roll_context.h"
#include "output/weather_report.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// Checks that a weather change reports its five items to an observer without altering the text
// returned. Two rollers run on the same store with equal scripted draws, one without an observer
// and one with, and their texts are compared. A last test uses an empty store, where the fallback
// text comes back and the observer stays silent.
const RollContext kSummerParty{false, "4", kSummer};

std::unique_ptr<ChartStore> storeWithSummer() {
    auto store = std::make_unique<ChartStore>();
    WeatherChart& summer = store->weatherCharts[kSummer];
    summer.rows.push_back({"Hot", "Dry", "Clear", "None", "Still"});
    summer.rows.push_back({"Warm", "!Spring", "Hazy", "Shower", "Breeze"});
    store->weatherCharts[kSpring].rows.push_back({"Mild", "Damp", "Grey", "Drizzle", "Gusty"});
    return store;
}

// Row 1 for the temperature, row 2 (whose humidity links to spring) for the rest.
void pushChange(ScriptedRandom& random) {
    // Six draws for five items, because the link needs one of its own. Of two summer rows 0.25
    // picks the first and 0.75 the second; the 0.1 is used up by the link, straight after the
    // humidity, and picks spring's single row, "Damp".
    for (const float r : {0.25f, 0.75f, 0.1f, 0.75f, 0.75f, 0.75f}) random.push(r);
}

TEST(WeatherChangeObserver, HearsTheItemsAndLeavesTheResultAlone) {
    const auto store = storeWithSummer();

    ScriptedRandom plainDraws;
    pushChange(plainDraws);
    ChartRoller plain(*store, plainDraws, weatherReportRtf);
    const std::string expected = plain.LinkedEncounter("C", kSummerParty);

    ScriptedRandom observedDraws;
    pushChange(observedDraws);
    ChartRoller observed(*store, observedDraws, weatherReportRtf);
    std::optional<WeatherReport> heard;
    // Keeps a copy of the report, so that it can be examined after the roll has returned.
    observed.setWeatherChangeObserver([&](const WeatherReport& report) { heard = report; });
    EXPECT_EQ(observed.LinkedEncounter("c", kSummerParty), expected);
    EXPECT_EQ(observedDraws.remaining(), 0u);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->items,
              (std::array<std::string, 5>{"Hot", "Damp", "Hazy", "Shower", "Breeze"}));
    EXPECT_EQ(expected, "Weather Change" + weatherReportRtf(*heard));
    // Following the link to spring must leave the depth count where it began.
    EXPECT_EQ(observed.linkDepth(), 0);
}

TEST(WeatherChangeObserver, IsNotToldOfTheFallbackText) {
    // With no weather rows there is nothing to pick, so no draws are scripted.
    auto store = std::make_unique<ChartStore>();
    ScriptedRandom random;
    ChartRoller roller(*store, random, weatherReportRtf);
    bool told = false;
    roller.setWeatherChangeObserver([&](const WeatherReport&) { told = true; });
    EXPECT_EQ(roller.LinkedEncounter("C", kSummerParty), "Weather ChangeSummer weather change");
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace olvar
