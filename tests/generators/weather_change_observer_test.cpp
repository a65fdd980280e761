// The roller tells an observer the items of a weather change and gives the same text as without.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "generators/chart_roller.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

class SummerParty : public PartyState {
  public:
    bool isStill() const override { return false; }
    std::int16_t currentSeason() const override { return kSummer; }
    std::string hoursText() const override { return "4"; }
};

std::unique_ptr<ChartStore> storeWithSummer() {
    auto store = std::make_unique<ChartStore>();
    WeatherChart& summer = store->weatherCharts[kSummer];
    summer.entries[1] = {"Hot", "Dry", "Clear", "None", "Still"};
    summer.entries[2] = {"Warm", "!Spring", "Hazy", "Shower", "Breeze"};
    summer.count = 2;
    store->weatherCharts[kSpring].entries[1] = {"Mild", "Damp", "Grey", "Drizzle", "Gusty"};
    store->weatherCharts[kSpring].count = 1;
    return store;
}

// Row 1 for the temperature, row 2 (whose humidity links to spring) for the rest.
void pushChange(ScriptedRandom& random) {
    for (const float r : {0.25f, 0.75f, 0.1f, 0.75f, 0.75f, 0.75f}) random.push(r);
}

TEST(WeatherChangeObserver, HearsTheItemsAndLeavesTheResultAlone) {
    const auto store = storeWithSummer();
    SummerParty party;

    ScriptedRandom plainDraws;
    pushChange(plainDraws);
    ChartRoller plain(*store, plainDraws, party);
    const std::string expected = plain.LinkedEncounter("C");

    ScriptedRandom observedDraws;
    pushChange(observedDraws);
    ChartRoller observed(*store, observedDraws, party);
    std::optional<WeatherItems> heard;
    observed.setWeatherChangeObserver([&](const WeatherItems& items) { heard = items; });
    EXPECT_EQ(observed.LinkedEncounter("c"), expected);
    EXPECT_EQ(observedDraws.remaining(), 0u);
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, (WeatherItems{"Hot", "Damp", "Hazy", "Shower", "Breeze"}));
    EXPECT_EQ(expected, "Weather Change" + weatherReportText(*heard));
    EXPECT_EQ(observed.linkDepth(), 0);
}

TEST(WeatherChangeObserver, IsNotToldOfTheFallbackText) {
    auto store = std::make_unique<ChartStore>();
    SummerParty party;
    ScriptedRandom random;
    ChartRoller roller(*store, random, party);
    bool told = false;
    roller.setWeatherChangeObserver([&](const WeatherItems&) { told = true; });
    EXPECT_EQ(roller.LinkedEncounter("C"), "Weather ChangeSummer weather change");
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace olvar
