// SPDX-License-Identifier: MIT
#include "window/main/chart_location.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"
#include "support/fake_platform.h"

namespace olvar {
namespace {

using testing::FakePlatform;
using testing::FreshFolder;

// Checks how a chart file is found and loaded, with fakes in place of the platform, the file
// dialogs and the message boxes. The answers a user would give are queued in openAnswers before
// the call, and openRequests and messages show afterwards what was asked and told. For weather
// charts load() joins the two steps, and the store is read last to see whether rows arrived.
const std::string kWeather = "OlvarWorks - Weather";
const std::string kFilter =
    "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";

// The header is a line of its own, so weatherRows(4) gives five lines and a chart whose count() is
// 4.
std::vector<std::string> weatherRows(int rows) {
    std::vector<std::string> lines{kWeather};
    for (int i = 1; i <= rows; ++i) lines.push_back("Mild,Damp,Overcast,Drizzle,Breeze");
    return lines;
}

// Startup's part for a weather chart: find the file, asking while it is missing, then load it.
class WeatherLocation : public ::testing::Test {
  protected:
    // The optional is dereferenced unchecked, so n must be a number seasonFromNumber() knows, such
    // as the 1 to 4 used here.
    WeatherChart& season(int n) { return store.weatherCharts[*seasonFromNumber(n)]; }

    bool load(std::string& path, int seasonNumber) {
        const Season chosenSeason = *seasonFromNumber(seasonNumber);
        const std::optional<std::string> found = locateWeatherChart(platform, path, chosenSeason);
        // The path goes in as the first guess and comes out as the file found, or empty when the
        // question was cancelled.
        path = found.value_or("");
        // The && keeps *found from being read when there is no path, so a cancel never reaches the
        // loading step.
        return found && loadWeatherAndShow(platform, store, chosenSeason, *found);
    }

    ChartStore store;
    FakePlatform platform;
    FreshFolder dir;
};

TEST_F(WeatherLocation, MissingFileIsAskedForAndTheChoiceHandedBack) {
    const std::string chosen = dir.writeLines("Found Summer.oem", weatherRows(4));
    std::string path = dir.file("Summer.oem");
    platform.openAnswers = {chosen};
    ASSERT_TRUE(load(path, 2));
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(season(2).count(), 4);
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Summer Weather Chart");
    EXPECT_EQ(platform.openRequests[0].initialName, dir.file("Summer.oem"));
    EXPECT_EQ(platform.openRequests[0].filter, kFilter);
    EXPECT_EQ(platform.openRequests[0].filterIndex, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WeatherLocation, ChoosingAnotherMissingFileAsksAgain) {
    const std::string chosen = dir.writeLines("Autumn.oem", weatherRows(2));
    std::string path = "Autumn.oem";
    // Both names count as missing, so the first answer leads to a second question, which starts at
    // that answer and not at the path first given.
    platform.missingFiles = {"Autumn.oem", "elsewhere.oem"};
    platform.openAnswers = {"elsewhere.oem", chosen};
    ASSERT_TRUE(load(path, 3));
    EXPECT_EQ(path, chosen);
    ASSERT_EQ(platform.openRequests.size(), 2u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Autumn Weather Chart");
    EXPECT_EQ(platform.openRequests[1].initialName, "elsewhere.oem");
}

TEST_F(WeatherLocation, CancellingTheQuestionGivesFalseSilently) {
    std::string path = dir.file("Winter.oem");
    // No answer is queued, which the fake treats as a cancel.
    EXPECT_FALSE(load(path, 4));
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(platform.openRequests[0].title, "Select Winter Weather Chart");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(season(4).count(), 0);
    EXPECT_TRUE(path.empty());
}

TEST_F(WeatherLocation, FolderIsNoFileAndIsAskedFor) {
    // An empty name gives the path of the folder itself. It exists, yet it must lead to the
    // question and not to a load error.
    std::string path = dir.file("");
    EXPECT_FALSE(load(path, 1));
    EXPECT_EQ(platform.openRequests.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

// Choosing a chart asks the file dialogs alone; loading one tells the user through the messages
// alone.
TEST(ChartChoice, TheOpenDialogAsksWithTheTitleAndFilterAndGivesTheChoice) {
    testing::FakeFileDialogs dialogs;
    // One answer serves two calls: the second finds the queue used up and gets the empty string,
    // which is how a cancel comes back.
    dialogs.openAnswers = {"/charts/Moor.oen"};
    EXPECT_EQ(ChooseFile(dialogs, "Select Main Chart file", "/charts/Old.oen", kFilter, 2),
              "/charts/Moor.oen");
    EXPECT_EQ(ChooseFile(dialogs, "Select Main Chart file", "/charts/Old.oen", kFilter, 2), "");
    ASSERT_EQ(dialogs.openRequests.size(), 2u);
    const FileDialogRequest& request = dialogs.openRequests.front();
    EXPECT_EQ(request.title, "Select Main Chart file");
    EXPECT_EQ(request.initialName, "/charts/Old.oen");
    EXPECT_EQ(request.filter, kFilter);
    EXPECT_EQ(request.filterIndex, 2);
}

TEST(ChartChoice, AChartThatDoesNotLoadIsToldAndEmptiesItsSlot) {
    testing::FakeMessages messages;
    FreshFolder dir;
    ChartStore store;
    // The slot starts with a row, so a count of 0 afterwards proves that the failed load emptied
    // it.
    store.charts[kSocialSlot].rows = {{100, 100, "Elves"}};
    EXPECT_FALSE(loadAndShow(messages, store, kSocialSlot, dir.file("Missing.oes")));
    EXPECT_FALSE(messages.messages.empty());
    EXPECT_EQ(store.charts[kSocialSlot].count(), 0);
}

}  // namespace
}  // namespace olvar
