// SPDX-License-Identifier: MIT
// The charts a result names are those loaded, with the path and hash of the load: a chart file
// edited or removed afterwards changes nothing, and a path typed relative names the same file
// from anywhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "log/log_fixture.h"
#include "session/session.h"
#include "session/session_recorder.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;
using testing::FreshFolder;
using testing::ScriptedRandom;

// SHA-256 of the two versions of the chart below.
constexpr const char* kGoblinsHash =
    "f03f14e59c2fde0cb4678c6b7acf7788b996a32467c7ffbf5d6a5c5e2cb772ac";
constexpr const char* kOrcsHash =
    "954c23119b016d93d8b1e52016d6ced25b7ddbb3d8d84abab29c029e1a07c126";

const std::vector<std::string> kGoblins{"OlvarWorks - Encounter", "50,50,Goblins"};
const std::vector<std::string> kOrcs{"OlvarWorks - Encounter", "50,50,Orcs"};

// Runs in the folder given and goes back to the one before at the end.
class InFolder {
  public:
    explicit InFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    ~InFolder() { fs::current_path(before_); }

  private:
    fs::path before_;
};

class ChartSources : public ::testing::Test {
  protected:
    // A main-chart roll past every row: no encounter, the list ends.
    void pushMiss() {
        random.pushRoll(90);
        random.pushRoll(50);
    }

    FreshFolder files;
    std::unique_ptr<ScriptedRandom> owned = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *owned;
    Session session{std::move(owned)};
};

TEST_F(ChartSources, AChartEditedAfterItsLoadIsNamedWithTheHashOfWhatWasLoaded) {
    const std::string path = files.writeLines("Forest.oen", kGoblins);
    ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart(path, kMainSlot)));
    files.writeLines("Forest.oen", kOrcs);

    pushMiss();
    const SessionResult result = session.generate();
    ASSERT_EQ(result.charts.size(), 1u);
    EXPECT_EQ(result.charts[0], (ResultChart{"Main", "Forest", path, kGoblinsHash}));

    // Loaded again, the chart is the new one.
    ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart(path, kMainSlot)));
    pushMiss();
    EXPECT_EQ(session.generate().charts[0].sha256, kOrcsHash);
}

TEST_F(ChartSources, EveryRecordedResultNamesTheLoadedFileEvenWhenItIsGone) {
    const std::string path = files.writeLines("Forest.oen", kGoblins);
    ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart(path, kMainSlot)));
    fs::remove(path);

    const fs::path logFile = files.file("log.sqlite");
    log::OpenOutcome opened = log::SessionLog::open(logFile.string());
    ASSERT_NE(opened.log, nullptr);
    SessionRecorder recorder(opened.log.get());
    for (int i = 0; i < 100; ++i) {
        pushMiss();
        ASSERT_TRUE(recorder.record(session.generate()).appended);
    }
    const std::vector<log::LogEntry> entries = opened.log->entries(log::LogFilter{});
    ASSERT_EQ(entries.size(), 100u);
    for (const log::LogEntry& entry : entries) {
        ASSERT_EQ(entry.charts.size(), 1u);
        EXPECT_EQ(entry.charts[0], (log::ChartUse{"Main", "Forest", path, kGoblinsHash}));
    }
}

TEST_F(ChartSources, ARelativePathIsKeptAbsolute) {
    files.writeLines("awk.oen", kGoblins);
    const std::string weather =
        files.writeLines("Spring.oem", {"OlvarWorks - Weather", "Mild,Fresh,Clear,None,Calm"});
    {
        const InFolder inside(fs::path(files.file("")));
        ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart("./awk.oen", kMainSlot)));
        ASSERT_TRUE(storeWeatherChart(session.store(), kSpring, LoadWeatherChart("Spring.oem")));
    }
    // The name the user typed stays for the window's label and messages.
    EXPECT_EQ(session.store().charts[kMainSlot].fileName, "./awk.oen");

    const std::vector<ResultChart> charts = loadedCharts(session.store());
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0].path, files.file("awk.oen"));
    EXPECT_TRUE(fs::path(charts[0].path).is_absolute());
    EXPECT_EQ(charts[0].name, "awk");
    EXPECT_EQ(charts[1].role, "Spring weather");
    EXPECT_EQ(charts[1].path, weather);
}

TEST_F(ChartSources, AFailedLoadLeavesTheSlotOutOfTheResult) {
    const std::string path = files.writeLines("Forest.oen", kGoblins);
    ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart(path, kMainSlot)));
    ASSERT_FALSE(
        storeChart(session.store(), kMainSlot, LoadChart(files.file("none.oen"), kMainSlot)));
    EXPECT_TRUE(loadedCharts(session.store()).empty());
    EXPECT_EQ(session.store().charts[kMainSlot].fileName, path);
}

}  // namespace
}  // namespace olvar
