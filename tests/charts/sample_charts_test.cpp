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

using testing::FakePlatform;

std::string sample(const std::string& name) {
    return std::string(OLVAR_SAMPLES_DIR) + "/" + name;
}

struct EncounterSample {
    const char* file;
    std::int16_t chartNumber;
};

const std::vector<EncounterSample> kEncounterSamples = {
    {"Greywood Marches.oen", 1}, {"Greywood Marches.oes", 2}, {"Greywood Marches.oev", 3},
    {"Greywood Marches.oew", 4}, {"Greywood Marches.oet", 5}, {"Universal Monsters.oem", 6},
    {"Universal Animals.oem", 7}};

const std::vector<const char*> kWeatherSamples = {"Spring.oem", "Summer.oem", "Autumn.oem",
                                                  "Winter.oem"};

class SampleChartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& s : kEncounterSamples) {
            ASSERT_TRUE(LoadChart(store, platform, sample(s.file), s.chartNumber)) << s.file;
        }
        for (std::int16_t season = 1; season <= 4; ++season) {
            std::string path = sample(kWeatherSamples[static_cast<std::size_t>(season - 1)]);
            const std::string asked = path;
            ASSERT_TRUE(LoadWeatherChart(store, platform, path, season)) << path;
            EXPECT_EQ(path, asked);
        }
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        ASSERT_TRUE(platform.openRequests.empty());
    }

    std::vector<std::string> allTexts() const {
        std::vector<std::string> texts;
        for (std::int16_t slot = 1; slot <= kSlotCount; ++slot) {
            const ChartRecord& chart = store.charts[static_cast<std::size_t>(slot)];
            for (int row = 1; row <= chart.count; ++row) {
                texts.push_back(chart.entries[static_cast<std::size_t>(row)].text);
            }
        }
        return texts;
    }

    std::vector<std::string> allWeatherItems() const {
        std::vector<std::string> items;
        for (std::int16_t season = 1; season <= kSeasonCount; ++season) {
            const WeatherChart& chart = store.weatherCharts[static_cast<std::size_t>(season)];
            for (int row = 1; row <= chart.count; ++row) {
                const WeatherEntry& e = chart.entries[static_cast<std::size_t>(row)];
                items.insert(items.end(),
                             {e.temperature, e.humidity, e.cloud, e.precipitation, e.wind});
            }
        }
        return items;
    }

    std::unique_ptr<ChartStore> owned = std::make_unique<ChartStore>();
    ChartStore& store = *owned;
    FakePlatform platform;
};

TEST_F(SampleChartsTest, EverySampleLoadsWithRowsAndAsciiTexts) {
    for (const auto& s : kEncounterSamples) {
        const ChartRecord& chart = store.charts[static_cast<std::size_t>(s.chartNumber)];
        EXPECT_GE(chart.count, 20) << s.file;
        EXPECT_LE(chart.count, 60) << s.file;
    }
    for (std::int16_t season = 1; season <= 4; ++season) {
        EXPECT_GE(store.weatherCharts[static_cast<std::size_t>(season)].count, 20);
    }
    for (const auto& text : allTexts()) EXPECT_TRUE(testing::isAscii(text)) << text;
    for (const auto& item : allWeatherItems()) EXPECT_TRUE(testing::isAscii(item)) << item;
}

TEST_F(SampleChartsTest, MainChartLeavesRoomForNoEncounterAndFewerWhenStill) {
    const ChartRecord& main = store.charts[kMainSlot];
    const ChartEntry& last = main.entries[static_cast<std::size_t>(main.count)];
    // A chart covering p% of the rolls gives p / (100 - p) encounters a stretch on average.
    EXPECT_LE(last.limit, 75);
    EXPECT_LT(last.stillLimit, last.limit);
    for (int row = 1; row <= main.count; ++row) {
        EXPECT_LE(main.entries[static_cast<std::size_t>(row)].stillLimit,
                  main.entries[static_cast<std::size_t>(row)].limit);
    }
}

TEST_F(SampleChartsTest, SecondaryChartsCatchEveryHighRoll) {
    for (std::int16_t slot = 2; slot <= kSlotCount; ++slot) {
        const ChartRecord& chart = store.charts[static_cast<std::size_t>(slot)];
        EXPECT_GE(chart.entries[static_cast<std::size_t>(chart.count)].limit, 100) << slot;
    }
    // The social chart is rolled with a plain percentile: nothing may lie beyond 100.
    const ChartRecord& social = store.charts[kSocialSlot];
    EXPECT_EQ(social.entries[static_cast<std::size_t>(social.count)].limit, 100);
}

TEST_F(SampleChartsTest, TogetherTheyUseEveryFeature) {
    std::set<char> letters;
    bool alternatives = false, comma = false, bold = false, italic = false, escape = false;
    for (const auto& text : allTexts()) {
        if (text.size() >= 2 && text[0] == '!') letters.insert(text[1]);
        if (text[0] == '\\' && text.find('\\', 1) != std::string::npos) alternatives = true;
        comma = comma || text.find(',') != std::string::npos;
        bold = bold || text.find("\\b ") != std::string::npos;
        italic = italic || text.find("\\i ") != std::string::npos;
        escape = escape || text.find("\\u") != std::string::npos;
    }
    EXPECT_EQ(letters, (std::set<char>{'S', 'T', 'V', 'W', 'U', 'M', 'C'}));
    EXPECT_TRUE(alternatives);
    EXPECT_TRUE(comma);
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(escape);

    std::set<std::string> prefixes;
    for (const auto& item : allWeatherItems()) {
        if (item.rfind("!", 0) == 0) prefixes.insert(item);
    }
    EXPECT_EQ(prefixes, (std::set<std::string>{"!SP", "!SU", "!A", "!F", "!W"}));
}

TEST_F(SampleChartsTest, AccentsComeThroughFromBothEncodings) {
    // The social chart is Windows-1252, the main chart UTF-8.
    bool cedilla = false, eAcute = false;
    for (int row = 1; row <= store.charts[kSocialSlot].count; ++row) {
        cedilla =
            cedilla || store.charts[kSocialSlot].entries[static_cast<std::size_t>(row)].text.find(
                           "Fran\\u231\\'e7oise") != std::string::npos;
    }
    for (int row = 1; row <= store.charts[kMainSlot].count; ++row) {
        eAcute = eAcute || store.charts[kMainSlot].entries[static_cast<std::size_t>(row)].text.find(
                               "Aubr\\u233\\'e9e") != std::string::npos;
    }
    EXPECT_TRUE(cedilla);
    EXPECT_TRUE(eAcute);
}

}  // namespace
}  // namespace olvar
