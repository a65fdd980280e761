#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "support/fake_platform.h"

namespace olvar {
namespace {

using testing::FakePlatform;
using testing::TempDir;

const std::string kWeather = "OlvarWorks - Weather";
const std::string kFilter =
    "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";

std::vector<std::string> weatherRows(int rows) {
    std::vector<std::string> lines{kWeather};
    for (int i = 1; i <= rows; ++i) {
        lines.push_back("Mild,Damp,Overcast,Drizzle,\"Breeze " + std::to_string(i) + "\"");
    }
    return lines;
}

class WeatherLoaderTest : public ::testing::Test {
  protected:
    std::unique_ptr<ChartStore> owned = std::make_unique<ChartStore>();
    ChartStore& store = *owned;
    FakePlatform platform;
    TempDir dir;
    LoadProblem problem;

    WeatherChart& season(int n) { return store.weatherCharts[static_cast<std::size_t>(n)]; }

    bool load(std::string& path, std::int16_t seasonNumber) {
        return LoadWeatherChart(store, platform, path, seasonNumber, &problem);
    }
};

TEST_F(WeatherLoaderTest, RowsAreStoredInFieldOrder) {
    std::string path =
        dir.writeLines("Spring.oem", {kWeather + " (spring)", "Cool,Damp,\"Broken, high\",!SU,!W",
                                      "  075 ,\"075\",2.50,Light rain,075"});
    ASSERT_TRUE(load(path, 1));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.openRequests.empty());
    ASSERT_EQ(season(1).count, 2);
    const WeatherEntry& first = season(1).entries[1];
    EXPECT_EQ(first.temperature, "Cool");
    EXPECT_EQ(first.humidity, "Damp");
    EXPECT_EQ(first.cloud, "Broken, high");
    EXPECT_EQ(first.precipitation, "!SU");
    EXPECT_EQ(first.wind, "!W");
    const WeatherEntry& second = season(1).entries[2];
    EXPECT_EQ(second.temperature, "75");  // unquoted plain decimal: its number text
    EXPECT_EQ(second.humidity, "075");    // quoted: as read
    EXPECT_EQ(second.cloud, "2.5");
    EXPECT_EQ(second.precipitation, "Light rain");
    EXPECT_EQ(second.wind, "075");  // the wind is always kept as read
}

TEST_F(WeatherLoaderTest, AccentedLettersBecomeRtfEscapes) {
    std::string path = dir.writeLines("W.oem", {kWeather, "Fr\xC3\xA9 \xE2\x80\x93 cold,a,b,c,d"});
    ASSERT_TRUE(load(path, 4));
    EXPECT_EQ(season(4).entries[1].temperature, "Fr\\u233? \\u8211? cold");
}

TEST_F(WeatherLoaderTest, HundredRowsLoad) {
    std::string path = dir.writeLines("100.oem", weatherRows(100));
    ASSERT_TRUE(load(path, 2));
    EXPECT_EQ(season(2).count, 100);
    EXPECT_EQ(season(2).entries[100].wind, "Breeze 100");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeatherLoaderTest, HundredAndOneRowsFail) {
    std::string path = dir.writeLines("101.oem", weatherRows(101));
    EXPECT_FALSE(load(path, 2));
    EXPECT_EQ(season(2).count, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Error: chart file too large - " + path);
    EXPECT_EQ(problem.line, 102);
}

TEST_F(WeatherLoaderTest, HeaderOnlyLoadsEmpty) {
    std::string path = dir.writeLines("empty.oem", {kWeather});
    EXPECT_TRUE(load(path, 3));
    EXPECT_EQ(season(3).count, 0);
    EXPECT_TRUE(platform.messages.empty());
}

struct WeatherFailureCase {
    const char* name;
    std::string bytes;
    std::string stage;
    int line;
};

void PrintTo(const WeatherFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class WeatherFailureTest : public WeatherLoaderTest,
                           public ::testing::WithParamInterface<WeatherFailureCase> {};

TEST_P(WeatherFailureTest, NamesTheStageAndTheFileOnly) {
    std::string good = dir.writeLines("good.oem", weatherRows(3));
    ASSERT_TRUE(load(good, 1));
    std::string path = dir.writeBytes("bad.oem", GetParam().bytes);
    EXPECT_FALSE(load(path, 1));
    EXPECT_EQ(season(1).count, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Error" + GetParam().stage + " " + path);
    EXPECT_EQ(problem.line, GetParam().line);
    EXPECT_FALSE(problem.why.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherFailureTest,
    ::testing::Values(
        WeatherFailureCase{"LowerCaseHeader", "olvarworks - weather\r\na,b,c,d,e\r\n",
                           ": file not of proper format -", 1},
        WeatherFailureCase{"EncounterHeader", "OlvarWorks - Encounter\r\na,b,c,d,e\r\n",
                           ": file not of proper format -", 1},
        WeatherFailureCase{"ShortHeader", "OlvarWorks - Weathe\r\n",
                           ": file not of proper format -", 1},
        WeatherFailureCase{"TooFewFieldsAtEnd", "OlvarWorks - Weather\r\na,b,c,d,e\r\nf,g,h\r\n",
                           " reading file", 3},
        WeatherFailureCase{"QuoteNeverClosed", "OlvarWorks - Weather\r\na,b,\"c,d,e\r\n",
                           " reading file", 2},
        WeatherFailureCase{"EmptyFile", "", " reading first line of file", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherLoaderTest, MissingFileIsAskedForAndTheChoiceHandedBack) {
    const std::string chosen = dir.writeLines("Found Summer.oem", weatherRows(4));
    std::string path = dir.file("Summer.oem");
    platform.openAnswers = {chosen};
    ASSERT_TRUE(load(path, 2));
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(season(2).count, 4);
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Summer Weather Chart");
    EXPECT_EQ(platform.openRequests[0].initialName, dir.file("Summer.oem"));
    EXPECT_EQ(platform.openRequests[0].filter, kFilter);
    EXPECT_EQ(platform.openRequests[0].filterIndex, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeatherLoaderTest, ChoosingAnotherMissingFileAsksAgain) {
    const std::string chosen = dir.writeLines("Autumn.oem", weatherRows(2));
    std::string path = "Autumn.oem";
    platform.missingFiles = {"Autumn.oem", "elsewhere.oem"};
    platform.openAnswers = {"elsewhere.oem", chosen};
    ASSERT_TRUE(load(path, 3));
    EXPECT_EQ(path, chosen);
    ASSERT_EQ(platform.openRequests.size(), 2u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Autumn Weather Chart");
    EXPECT_EQ(platform.openRequests[1].initialName, "elsewhere.oem");
}

TEST_F(WeatherLoaderTest, CancellingTheQuestionGivesFalseSilently) {
    std::string path = dir.file("Winter.oem");
    EXPECT_FALSE(load(path, 4));
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Winter Weather Chart");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(season(4).count, 0);
    EXPECT_TRUE(path.empty());
}

TEST_F(WeatherLoaderTest, FolderIsNoFileAndIsAskedFor) {
    std::string path = dir.file("");
    EXPECT_FALSE(load(path, 1));
    EXPECT_EQ(platform.openRequests.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeatherLoaderTest, UnreadableFileFailsOpening) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    std::string path = dir.writeLines("locked.oem", weatherRows(2));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Error opening file " + path);
    EXPECT_EQ(problem.why, "Permission denied");
}

}  // namespace
}  // namespace olvar
