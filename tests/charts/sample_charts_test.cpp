// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "support/fake_platform.h"

namespace olvar {
namespace {

// Loads the full set of sample charts and checks properties that the set as a whole must have. The
// fixture's set-up reads the encounter and weather files through the chart loader into one store,
// so each test begins with a filled store and only reads from it. Two helpers flatten that store
// into plain lists of strings, which the feature and ASCII checks scan; the limit checks look at
// the rows directly. A loader message of any kind stops a test before its body runs, so the
// samples have to load without warnings as well as without errors.
std::string sample(const std::string& name) {
    return std::string(OLVAR_SAMPLES_DIR) + "/" + name;
}

// Ties a file to the slot it is loaded into. The slot is spelled out because the extension alone
// does not settle it: the monsters and animals charts both end in .oem.
struct EncounterSample {
    const char* file;
    ChartSlot slot;
};

const std::vector<EncounterSample> kEncounterSamples = {
    {"Greywood Marches.oen", kMainSlot},       {"Greywood Marches.oes", kSocialSlot},
    {"Greywood Marches.oev", kVegetationSlot}, {"Greywood Marches.oew", kWaterSlot},
    {"Greywood Marches.oet", kTerrainSlot},    {"Universal Monsters.oem", kMonstersSlot},
    {"Universal Animals.oem", kAnimalsSlot}};

// Order matters: the entry at index n - 1 is loaded for the season numbered n, so a reordering
// here would put a file under the wrong season.
const std::vector<const char*> kWeatherSamples = {"Spring.oem", "Summer.oem", "Autumn.oem",
                                                  "Winter.oem"};

class SampleChartsTest : public ::testing::Test {
  protected:
    // Runs before each test. A failed ASSERT leaves this function and gtest then skips the test
    // body, so no test works on a half-filled store.
    void SetUp() override {
        for (const auto& s : kEncounterSamples) {
            ChartLoad load = LoadChart(sample(s.file), s.slot);
            // The streamed front() is evaluated only when the assertion fails, which is when the
            // list has at least one message.
            ASSERT_TRUE(load.messages.empty()) << load.messages.front();
            ASSERT_TRUE(storeChart(store, s.slot, std::move(load))) << s.file;
        }
        // Season numbers start at 1 and the list at 0, so season 1 reads index 0, Spring.oem.
        for (const Season season : kSeasons) {
            const std::string path =
                sample(kWeatherSamples[static_cast<std::size_t>(seasonNumber(season) - 1)]);
            WeatherLoad load = LoadWeatherChart(path);
            ASSERT_TRUE(load.messages.empty()) << load.messages.front();
            ASSERT_TRUE(storeWeatherChart(store, season, std::move(load))) << path;
        }
    }

    // Collects the row texts of the encounter charts, slot by slot. Rows are counted from 1 and
    // stored from 0, so row 1 reads rows[0].
    std::vector<std::string> allTexts() const {
        std::vector<std::string> texts;
        for (const ChartSlot slot : kChartSlots) {
            const ChartRecord& chart = store.charts[slot];
            for (int row = 1; row <= chart.count(); ++row) {
                texts.push_back(chart.rows[static_cast<std::size_t>(row) - 1].text);
            }
        }
        return texts;
    }

    // Puts the five fields of a row one after another into a single list, so 20 rows give 100
    // items and a check need not care which field a text came from.
    std::vector<std::string> allWeatherItems() const {
        std::vector<std::string> items;
        for (const Season season : kSeasons) {
            const WeatherChart& chart = store.weatherCharts[season];
            for (int row = 1; row <= chart.count(); ++row) {
                const WeatherEntry& e = chart.rows[static_cast<std::size_t>(row) - 1];
                items.insert(items.end(),
                             {e.temperature, e.humidity, e.cloud, e.precipitation, e.wind});
            }
        }
        return items;
    }

    std::unique_ptr<ChartStore> owned = std::make_unique<ChartStore>();
    // Bound to the object held by the member above, so it must stay declared after it: members are
    // initialised in declaration order.
    ChartStore& store = *owned;
};

TEST_F(SampleChartsTest, EverySampleLoadsWithRowsAndAsciiTexts) {
    for (const auto& s : kEncounterSamples) {
        const ChartRecord& chart = store.charts[s.slot];
        EXPECT_GE(chart.count(), 20) << s.file;
        EXPECT_LE(chart.count(), 60) << s.file;
    }
    for (const Season season : kSeasons) EXPECT_GE(store.weatherCharts[season].count(), 20);
    for (const auto& text : allTexts()) EXPECT_TRUE(testing::isAscii(text)) << text;
    for (const auto& item : allWeatherItems()) EXPECT_TRUE(testing::isAscii(item)) << item;
}

TEST_F(SampleChartsTest, MainChartLeavesRoomForNoEncounterAndFewerWhenStill) {
    const ChartRecord& main = store.charts[kMainSlot];
    // At the highest limit accepted below, 75, the formula gives 75 / 25 = 3 encounters a stretch.
    const ChartEntry& last = main.rows.back();
    // A chart covering p% of the rolls gives p / (100 - p) encounters a stretch on average.
    EXPECT_LE(last.limit, 75);
    // The last row must be strictly lower when still, so standing still lowers the total chance.
    // The loop then allows equality in single rows but no row that is likelier when still.
    EXPECT_LT(last.stillLimit, last.limit);
    for (int row = 1; row <= main.count(); ++row) {
        EXPECT_LE(main.rows[static_cast<std::size_t>(row) - 1].stillLimit,
                  main.rows[static_cast<std::size_t>(row) - 1].limit);
    }
}

TEST_F(SampleChartsTest, SecondaryChartsCatchEveryHighRoll) {
    for (const ChartSlot slot : kChartSlots) {
        // The main chart is left out because it must stay below 100 to leave room for no
        // encounter.
        if (slot == kMainSlot) continue;
        // A last limit of 100 or more means that a roll of 100 still lands on a row.
        EXPECT_GE(store.charts[slot].rows.back().limit, 100) << slotNumber(slot);
    }
    // The social chart is rolled with a plain percentile: nothing may lie beyond 100.
    const ChartRecord& social = store.charts[kSocialSlot];
    EXPECT_EQ(social.rows.back().limit, 100);
}

TEST_F(SampleChartsTest, TogetherTheyUseEveryFeature) {
    std::set<char> letters;
    bool alternatives = false, comma = false, bold = false, italic = false, escape = false;
    for (const auto& text : allTexts()) {
        // The length check comes first so that text[1] is a real character and not the end of the
        // string.
        if (text.size() >= 2 && text[0] == '!') letters.insert(text[1]);
        // The search starts at index 1 to pass over the leading backslash; a text with that one
        // alone does not count.
        if (text[0] == '\\' && text.find('\\', 1) != std::string::npos) alternatives = true;
        comma = comma || text.find(',') != std::string::npos;
        // The space is part of the search, so an "off" code such as \b0 is not taken for bold.
        bold = bold || text.find("\\b ") != std::string::npos;
        italic = italic || text.find("\\i ") != std::string::npos;
        escape = escape || text.find("\\u") != std::string::npos;
    }
    // Set equality works both ways: a letter missing from the samples fails, and so does one that
    // is not listed here.
    EXPECT_EQ(letters, (std::set<char>{'S', 'T', 'V', 'W', 'U', 'M', 'C'}));
    EXPECT_TRUE(alternatives);
    EXPECT_TRUE(comma);
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(escape);

    std::set<std::string> prefixes;
    for (const auto& item : allWeatherItems()) {
        // rfind with position 0 matches only at the start of the item. The whole item is stored,
        // so a prefix with further text behind it would fail the comparison below.
        if (item.rfind("!", 0) == 0) prefixes.insert(item);
    }
    EXPECT_EQ(prefixes, (std::set<std::string>{"!SP", "!SU", "!A", "!F", "!W"}));
}

TEST_F(SampleChartsTest, AccentsComeThroughFromBothEncodings) {
    // The social chart is Windows-1252, the main chart UTF-8.
    bool cedilla = false, eAcute = false;
    for (int row = 1; row <= store.charts[kSocialSlot].count(); ++row) {
        cedilla =
            cedilla || store.charts[kSocialSlot].rows[static_cast<std::size_t>(row) - 1].text.find(
                           "Fran\\u231\\'e7oise") != std::string::npos;
    }
    for (int row = 1; row <= store.charts[kMainSlot].count(); ++row) {
        eAcute =
            eAcute || store.charts[kMainSlot].rows[static_cast<std::size_t>(row) - 1].text.find(
                          "Aubr\\u233\\'e9e") != std::string::npos;
    }
    EXPECT_TRUE(cedilla);
    EXPECT_TRUE(eAcute);
}

}  // namespace
}  // namespace olvar
