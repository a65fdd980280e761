// SPDX-License-Identifier: MIT
#include "generators/following_weather.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_names.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using Items = std::array<std::string, 5>;

struct FollowCase {
    const char* name;
    bool dayBefore;
    double persistence;
    std::vector<float> draws;  // every one of them taken
    Items expected;
};

// Yesterday's items; the spring chart's two rows, a draw below 0.5 picking the first.
const Items kYesterday{"sun", "dry", "clear", "none", "calm"};
const Items kFirst{"1T", "1H", "1C", "1P", "1W"};
const Items kSecond{"2T", "2H", "2C", "2P", "2W"};

class FollowingWeather : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowingWeather, KeepsEachItemWithThePersistenceElseRollsIt) {
    const FollowCase& c = GetParam();
    auto store = std::make_unique<ChartStore>();
    store->weatherCharts[kSpring].rows = {
        WeatherEntry{kFirst[0], kFirst[1], kFirst[2], kFirst[3], kFirst[4]},
        WeatherEntry{kSecond[0], kSecond[1], kSecond[2], kSecond[3], kSecond[4]}};
    testing::ScriptedRandom random(c.draws);
    ChartRoller roller(*store, random, {});
    std::optional<WeatherReport> before;
    if (c.dayBefore) before = WeatherReport{kYesterday};

    const WeatherReport report = followingWeather(roller, random, kSpring, before, c.persistence);
    EXPECT_EQ(report.items, c.expected);
    EXPECT_EQ(random.remaining(), 0U) << "scripted draws left unused";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowingWeather,
    ::testing::Values(
        // Without a day before every item is rolled, whatever the persistence.
        FollowCase{"NoDayBefore",
                   false,
                   1.0,
                   {0.7F, 0.2F, 0.7F, 0.2F, 0.7F},
                   {"2T", "1H", "2C", "1P", "2W"}},
        // A sure chance, or none, takes no draw to decide.
        FollowCase{"AlwaysKept", true, 1.0, {}, kYesterday},
        FollowCase{
            "NeverKept", true, 0.0, {0.2F, 0.2F, 0.7F, 0.7F, 0.2F}, {"1T", "1H", "2C", "2P", "1W"}},
        // A draw below the chance keeps the item; one at or above it rolls the item afresh.
        FollowCase{"Half",
                   true,
                   0.5,
                   {0.2F, 0.6F, 0.7F, 0.49F, 0.5F, 0.2F, 0.9F, 0.7F},
                   {"sun", "2H", "clear", "1P", "2W"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar
