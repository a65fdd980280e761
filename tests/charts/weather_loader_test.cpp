// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"

namespace olvar {
namespace {

using testing::FreshFolder;

// Checks the loading of weather charts from files written on the spot: field values, the row
// limit, and what is reported when a load fails. The fixture's load helper reads a file, keeps the
// messages and the problem for the test to inspect, and then hands the outcome to the store under
// a season number. Tests therefore look in two places, at the last outcome and at the season's
// rows in the store. Several failure tests fill a season first, so that an empty chart afterwards
// shows the failed load cleared it.
const std::string kWeather = "OlvarWorks - Weather";

// Gives the header and the asked number of rows, so rows + 1 lines. The wind text carries the row
// number, which lets a test tell which row it is looking at.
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
    // Refers to the object owned by the member above and so has to be declared after it.
    ChartStore& store = *owned;
    FreshFolder dir;
    LoadProblem problem;
    std::vector<std::string> messages;  // of the last load

    // Seasons are given by number, 1 for spring to 4 for winter. The lookup result is dereferenced
    // directly, so n must be one of these.
    WeatherChart& season(int n) { return store.weatherCharts[*seasonFromNumber(n)]; }

    bool load(const std::string& path, int seasonNumber) {
        WeatherLoad outcome = LoadWeatherChart(path);
        // Messages and problem are copied out before the outcome is moved into the store; after
        // the move its contents could no longer be relied on.
        messages = outcome.messages;
        problem = outcome.problem;
        return storeWeatherChart(store, *seasonFromNumber(seasonNumber), std::move(outcome));
    }
};

TEST_F(WeatherLoaderTest, RowsAreStoredInFieldOrder) {
    // The header may go on after the fixed words, here with "(spring)". The quoted comma in
    // "Broken, high" belongs to the field and does not split it.
    const std::string path =
        dir.writeLines("Spring.oem", {kWeather + " (spring)", "Cool,Damp,\"Broken, high\",!SU,!W",
                                      "  075 ,\"075\",2.50,Light rain,075"});
    ASSERT_TRUE(load(path, 1));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(season(1).count(), 2);
    const WeatherEntry& first = season(1).rows[0];
    EXPECT_EQ(first.temperature, "Cool");
    EXPECT_EQ(first.humidity, "Damp");
    EXPECT_EQ(first.cloud, "Broken, high");
    EXPECT_EQ(first.precipitation, "!SU");
    EXPECT_EQ(first.wind, "!W");
    const WeatherEntry& second = season(1).rows[1];
    EXPECT_EQ(second.temperature, "75");  // unquoted plain decimal: its number text
    EXPECT_EQ(second.humidity, "075");    // quoted: as read
    EXPECT_EQ(second.cloud, "2.5");
    EXPECT_EQ(second.precipitation, "Light rain");
    EXPECT_EQ(second.wind, "075");  // the wind is always kept as read
}

TEST_F(WeatherLoaderTest, AccentedLettersBecomeRtfEscapes) {
    const std::string path =
        dir.writeLines("W.oem", {kWeather, "Fr\xC3\xA9 \xE2\x80\x93 cold,a,b,c,d"});
    ASSERT_TRUE(load(path, 4));
    EXPECT_EQ(season(4).rows[0].temperature, "Fr\\u233\\'e9 \\u8211\\'96 cold");
}

TEST_F(WeatherLoaderTest, HundredRowsLoad) {
    const std::string path = dir.writeLines("100.oem", weatherRows(100));
    ASSERT_TRUE(load(path, 2));
    EXPECT_EQ(season(2).count(), 100);
    // Index 99 is the hundredth row, so the last row allowed is stored and not only counted.
    EXPECT_EQ(season(2).rows[99].wind, "Breeze 100");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WeatherLoaderTest, HundredAndOneRowsFail) {
    const std::string path = dir.writeLines("101.oem", weatherRows(101));
    EXPECT_FALSE(load(path, 2));
    EXPECT_EQ(season(2).count(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error: chart file too large - " + path);
    EXPECT_EQ(problem.line, 102);
}

TEST_F(WeatherLoaderTest, HeaderOnlyLoadsEmpty) {
    const std::string path = dir.writeLines("empty.oem", {kWeather});
    // A header without rows is a valid chart: the load succeeds, says nothing and leaves the
    // season with no rows.
    EXPECT_TRUE(load(path, 3));
    EXPECT_EQ(season(3).count(), 0);
    EXPECT_TRUE(messages.empty());
}

// stage is the piece of the message between "Error" and the path, with its own leading space or
// colon; line is where the problem is reported.
struct WeatherFailureCase {
    const char* name;
    std::string bytes;
    std::string stage;
    int line;
};

void PrintTo(const WeatherFailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture, for its store and load helper, with the parameter interface that supplies the
// case.
class WeatherFailureTest : public WeatherLoaderTest,
                           public ::testing::WithParamInterface<WeatherFailureCase> {};

TEST_P(WeatherFailureTest, NamesTheStageAndTheFileOnly) {
    const std::string good = dir.writeLines("good.oem", weatherRows(3));
    // Three good rows go in first. Without them the count of 0 further down would hold even if the
    // failed load had left the season alone.
    ASSERT_TRUE(load(good, 1));
    const std::string path = dir.write("bad.oem", GetParam().bytes);
    EXPECT_FALSE(load(path, 1));
    EXPECT_EQ(season(1).count(), 0);
    ASSERT_EQ(messages.size(), 1u);
    // For a short row this builds "Error reading file " and the path. The line number is not in
    // the message, only in the problem.
    EXPECT_EQ(messages[0], "Error" + GetParam().stage + " " + path);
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

TEST_F(WeatherLoaderTest, MissingFileFailsOpening) {
    // Fills winter first, so the count of 0 below shows that a file that cannot be opened also
    // empties the season.
    ASSERT_TRUE(load(dir.writeLines("Winter.oem", weatherRows(2)), 4));
    const std::string path = dir.file("Gone.oem");
    EXPECT_FALSE(load(path, 4));
    EXPECT_EQ(season(4).count(), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Error opening file " + path});
}

TEST_F(WeatherLoaderTest, UnreadableFileFailsOpening) {
    // Root is not held back by permission bits, so the load would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = dir.writeLines("locked.oem", weatherRows(2));
    // The permissions are taken away only after the rows are written, so the file exists and the
    // failure comes from access, not from a missing file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error opening file " + path);
    EXPECT_EQ(problem.why, "Permission denied");
}

}  // namespace
}  // namespace olvar
