// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "charts/chart_fixtures.h"
#include "common/twips.h"
#include "window/layout/control_geometry.h"
#include "window/layout/placement.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// The charts a full startup finds: one of every kind, in a folder of their own.
class StartupTest : public WindowTest {
  protected:
    // Every chart file exists before a test body runs, but the store is left empty, so a test
    // without rememberEveryChart() behaves as a first run. The secondary charts and season charts
    // each hold a title line and one entry, which is why later checks expect a count of 1 for a
    // loaded chart.
    StartupTest() {
        mainChart = dir.writeLines("Dark Forest.oen",
                                   {"OlvarWorks - Encounter chart", "50,40,Wolves", "100,100,!S"});
        socialChart =
            dir.writeLines("Villages.oes", {"OlvarWorks - Secondary Encounter", "100,Farmers"});
        terrainChart =
            dir.writeLines("Hills.oet", {"OlvarWorks - Secondary Encounter", "100,A steep hill"});
        vegChart = dir.writeLines("Oaks.oev", {"OlvarWorks - Secondary Encounter", "100,Oaks"});
        waterChart =
            dir.writeLines("Brooks.oew", {"OlvarWorks - Secondary Encounter", "100,A brook"});
        animals = dir.writeLines("Animals.oem", {"OlvarWorks - Secondary Encounter", "100,Deer"});
        monsters =
            dir.writeLines("Monsters.oem", {"OlvarWorks - Secondary Encounter", "100,Trolls"});
        // The order matters: weather[0] to weather[3] are used as Spring to Winter by
        // rememberEveryChart() and by the dialog answers of the first run. The files also carry
        // the default names, such as Spring.oem, while the animals and monsters charts do not.
        for (const char* season : {"Spring", "Summer", "Autumn", "Winter"}) {
            weather.push_back(
                dir.writeLines(std::string(season) + ".oem",
                               {"OlvarWorks - Weather chart", "Mild,Dry,Clear,None,Calm"}));
        }
    }

    // A store that names every chart, as a run that loaded them all leaves it.
    void rememberEveryChart() {
        // The values go straight into the fake's map, not through a write by the window, so
        // settingsWritten stays empty and written() later tells only what the window itself wrote.
        auto& settings = platform.fake.settings;
        settings["Files/MainChart"] = mainChart;
        settings["Files/SocialChart"] = socialChart;
        settings["Files/TerrainChart"] = terrainChart;
        settings["Files/VegChart"] = vegChart;
        settings["Files/WaterChart"] = waterChart;
        settings["Files/UniversalAnimals"] = animals;
        settings["Files/UniversalMonsters"] = monsters;
        settings["Files/SpringChart"] = weather[0];
        settings["Files/SummerChart"] = weather[1];
        settings["Files/AutumnChart"] = weather[2];
        settings["Files/WinterChart"] = weather[3];
    }

    // Tells whether the window wrote the key at all, even with the value it already had. stored()
    // cannot show that, since rewriting the same text leaves the map unchanged.
    bool written(const std::string& key) const {
        const auto& keys = platform.fake.settingsWritten;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    // The marker keeps a missing key apart from one stored as empty text, two cases that startup
    // treats differently. Looking up with find() also avoids adding the key, as operator[] would.
    std::string stored(const std::string& key) const {
        const auto found = platform.fake.settings.find(key);
        return found == platform.fake.settings.end() ? "(absent)" : found->second;
    }

    // The titles come in the order the dialogs were opened, so comparing the whole list checks
    // which charts were asked for, how often and in what order.
    std::vector<std::string> openTitles() const {
        std::vector<std::string> titles;
        for (const FileDialogRequest& request : platform.fake.openRequests)
            titles.push_back(request.title);
        return titles;
    }

    // The area is read from the running screen and turned into twips, the unit of the stored
    // placement, so that the tests hold on whatever screen they run on.
    static TwipsRect primaryArea() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return {pixelsToTwips(area.left()), pixelsToTwips(area.top()), pixelsToTwips(area.width()),
                pixelsToTwips(area.height())};
    }

    // The test framework builds a new fixture for each test, so a test may add or copy files here
    // without another one seeing them.
    FreshFolder dir;
    std::string mainChart, socialChart, terrainChart, vegChart, waterChart, animals, monsters;
    std::vector<std::string> weather;
};

// The answers are used up in the order startup asks: animals, monsters, then the seasons from
// spring to winter. The test relies on the current folder holding none of the default names; a
// file found there would skip its dialog and shift the answers after it.
TEST_F(StartupTest, FirstRunWithAnEmptyStoreUsesTheDefaultsAndLooksForTheDefaultNames) {
    // Nothing exists under the default names in the test's folder: each chart is asked for.
    platform.fake.openAnswers = {animals, monsters, weather[0], weather[1], weather[2], weather[3]};

    ASSERT_TRUE(window->startup());

    // With no placement stored, the window opens centred on the primary screen at an outer size of
    // 4815 by 5100 twips.
    const TwipsRect centred = centredOn(primaryArea(), 4815, 5100);
    EXPECT_EQ(window->x(), twipsToPixels(centred.left));
    EXPECT_EQ(window->y(), twipsToPixels(centred.top));
    // Qt's width() and height() leave out the window frame, so the extra is added back to reach
    // the outer size. The height also includes the menu bar, which is taken off first because the
    // 5100 does not count it.
    EXPECT_EQ(pixelsToTwips(window->width()) + kFrameExtraWidth, 4815);
    EXPECT_EQ(pixelsToTwips(window->height() - menuHeight()) + kFrameExtraHeight, 5100);
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_TRUE(option("optMainStillMoving2")->isChecked());
    EXPECT_EQ(window->hoursText(), "4");
    EXPECT_EQ(window->diceBar().lastDieSize(), 5);
    EXPECT_EQ(window->diceBar().lastDieCount(), 10);
    EXPECT_EQ(combo("cmbSecWeather")->currentText().toStdString(), "Spring");
    EXPECT_EQ(window->currentSeason(), kSpring);

    std::vector<std::string> initialNames;
    for (const FileDialogRequest& request : platform.fake.openRequests)
        initialNames.push_back(request.initialName);
    // The first opens on the default name; each after it in the folder of the charts found.
    EXPECT_EQ(initialNames,
              (std::vector<std::string>{"Universal Animals.oem", dir.file("Universal Monsters.oem"),
                                        dir.file("Spring.oem"), dir.file("Summer.oem"),
                                        dir.file("Autumn.oem"), dir.file("Winter.oem")}));
    // Each says which file was not found, and where.
    const std::string here = std::filesystem::current_path().lexically_normal().string();
    // The notes name the current folder even for the later dialogs, which open in dir. Spring.oem
    // does lie in dir, yet it is asked for: the folder of a chart already found is where the
    // dialog starts, not a place that is searched.
    EXPECT_EQ(platform.fake.openRequests[0].note, "Universal Animals.oem was not found in " + here);
    EXPECT_EQ(platform.fake.openRequests[2].note, "Spring.oem was not found in " + here);
    EXPECT_EQ(openTitles(), (std::vector<std::string>{
                                "Locate Universal Animals Chart", "Locate Universal Monsters Chart",
                                "Select Spring Weather Chart", "Select Summer Weather Chart",
                                "Select Autumn Weather Chart", "Select Winter Weather Chart"}));
    EXPECT_EQ(platform.fake.openRequests[0].filter,
              "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*");
    EXPECT_EQ(platform.fake.openRequests[0].filterIndex, 1);

    // What was found is remembered; the main and secondary keys are left alone.
    EXPECT_EQ(stored("Files/UniversalAnimals"), animals);
    EXPECT_EQ(stored("Files/UniversalMonsters"), monsters);
    EXPECT_EQ(stored("Files/WinterChart"), weather[3]);
    EXPECT_FALSE(written("Files/MainChart"));
    EXPECT_EQ(session.store().charts[kAnimalsSlot].count(), 1);
    EXPECT_EQ(session.store().weatherCharts[kWinter].count(), 1);
    // The main chart has no default name to look for: without a stored path it stays empty, no
    // dialog or message appears, and generating is disabled.
    EXPECT_TRUE(label("lblMainChart")->text() == QStringLiteral("(none)"));
    EXPECT_FALSE(button("cmdEGenerate")->isEnabled());
    EXPECT_TRUE(platform.fake.messages.empty());
}

// Charts found under their default names in the current folder are remembered whole, and each
// is written out the moment it is found, so that neither a start from another folder nor a
// start that is killed loses them.
TEST_F(StartupTest, ChartsFoundInTheCurrentFolderAreRememberedWholeAtOnce) {
    // The current folder belongs to the whole process, so it is noted here and put back before
    // anything can end the test.
    const std::filesystem::path before = std::filesystem::current_path();
    // Only these two need a copy, since the fixture's own files are named Animals.oem and
    // Monsters.oem. The seasons already have their default names.
    std::filesystem::copy_file(animals, dir.file("Universal Animals.oem"));
    std::filesystem::copy_file(monsters, dir.file("Universal Monsters.oem"));
    std::filesystem::current_path(dir.file(""));
    int synced = 0;
    // The hook runs each time the store is written out. At the first run only the animals key may
    // have been written, which proves that the store goes out before the monsters chart is dealt
    // with, not once at the end.
    platform.fake.onSettingsWriteFailure = [&] {
        // What has been written when the store is written out.
        if (synced++ == 0) {
            EXPECT_EQ(platform.fake.settingsWritten,
                      std::vector<std::string>{"Files/UniversalAnimals"});
        }
    };
    const bool started = window->startup();
    // The folder is restored before the assertion, because a failed ASSERT leaves the test at once
    // and later tests would then run inside dir.
    std::filesystem::current_path(before);
    ASSERT_TRUE(started);

    EXPECT_EQ(stored("Files/UniversalAnimals"), dir.file("Universal Animals.oem"));
    EXPECT_EQ(stored("Files/UniversalMonsters"), dir.file("Universal Monsters.oem"));
    // Spring.oem and the other seasons are in dir too.
    EXPECT_EQ(stored("Files/SpringChart"), weather[0]);
    EXPECT_TRUE(platform.fake.openRequests.empty());
    // Six is one write-out for each of the two universal charts and the four seasons.
    EXPECT_GE(synced, 6);
}

// A label shows the file name without folder or extension, so Dark Forest.oen reads Dark Forest;
// the full path is kept in the tooltip.
TEST_F(StartupTest, RememberedChartsLoadWithTheirNamesAndNothingIsAsked) {
    rememberEveryChart();

    ASSERT_TRUE(window->startup());

    EXPECT_TRUE(platform.fake.openRequests.empty());
    EXPECT_EQ(label("lblMainChart")->text().toStdString(), "Dark Forest");
    EXPECT_EQ(label("lblSecSocial")->text().toStdString(), "Villages");
    EXPECT_EQ(label("lblSecTerrain")->text().toStdString(), "Hills");
    EXPECT_EQ(label("lblSecVeg")->text().toStdString(), "Oaks");
    EXPECT_EQ(label("lblSecWater")->text().toStdString(), "Brooks");
    EXPECT_EQ(label("lblSecWater")->toolTip(),
              QDir::toNativeSeparators(QString::fromStdString(waterChart)));
    EXPECT_TRUE(button("cmdEGenerate")->isEnabled());
    EXPECT_TRUE(button("cmdSecTerrain")->isEnabled());
    // The main and secondary paths are only written at exit.
    EXPECT_FALSE(written("Files/MainChart"));
}

TEST_F(StartupTest, EveryKeyComesBackAsItWasLeft) {
    rememberEveryChart();
    // This is a reference to the live map, so the comparison after closing sees what the window
    // wrote, while before is a copy taken ahead of startup.
    auto& settings = platform.fake.settings;
    const TwipsRect area = primaryArea();
    // The position is counted from the corner of the usable area so that it lies on the screen and
    // is not moved. The other values differ from the defaults, so a key that was ignored would
    // show up as a default, and the size is above the minimum of 4815 by 5100.
    settings["Window/Left"] = std::to_string(area.left + 300);
    settings["Window/Top"] = std::to_string(area.top + 450);
    settings["Window/Width"] = "6015";
    settings["Window/Height"] = "5400";
    settings["Window/WindowState"] = "0";
    settings["Startup/LastDieSize"] = "6.5";
    settings["Startup/LastDieCount"] = "3";
    settings["Startup/Season"] = "Autumn";
    settings["Startup/MainHours"] = "7";
    settings["Startup/StillMoving"] = "still";
    const std::map<std::string, std::string> before = settings;

    ASSERT_TRUE(window->startup());
    EXPECT_EQ(window->currentSeason(), kAutumn);
    EXPECT_TRUE(window->isStill());
    EXPECT_EQ(window->hoursText(), "7");
    EXPECT_EQ(window->diceBar().lastDieSize(), 6.5);
    EXPECT_EQ(window->diceBar().lastDieCount(), 3);

    // Startup has already written the universal and weather charts. Clearing the record leaves
    // just the keys written at exit, whose order is checked too; the universal and weather keys
    // are not among them.
    platform.fake.settingsWritten.clear();
    window->close();

    EXPECT_EQ(settings, before);
    EXPECT_EQ(
        platform.fake.settingsWritten,
        (std::vector<std::string>{"Window/Left", "Window/Top", "Window/Height", "Window/Width",
                                  "Window/WindowState", "Startup/LastDieSize",
                                  "Startup/LastDieCount", "Startup/Season", "Startup/MainHours",
                                  "Startup/StillMoving", "Files/MainChart", "Files/SocialChart",
                                  "Files/TerrainChart", "Files/VegChart", "Files/WaterChart"}));
}

// The size of a maximized window is not the one to return to, so saving skips both size keys and
// 6015 by 5400 stays for the next start. Only the state changes, to 2.
TEST_F(StartupTest, ExitWhileMaximizedSavesTheStateButKeepsTheOldSize) {
    rememberEveryChart();
    platform.fake.settings["Window/Width"] = "6015";
    platform.fake.settings["Window/Height"] = "5400";
    ASSERT_TRUE(window->startup());
    window->setWindowState(Qt::WindowMaximized);

    window->saveSettings();

    EXPECT_EQ(stored("Window/WindowState"), "2");
    EXPECT_FALSE(written("Window/Width"));
    EXPECT_FALSE(written("Window/Height"));
    EXPECT_EQ(stored("Window/Width"), "6015");
    EXPECT_EQ(stored("Window/Height"), "5400");
}

TEST_F(StartupTest, StoredStatesComeBack) {
    rememberEveryChart();
    platform.fake.settings["Window/WindowState"] = "2";
    ASSERT_TRUE(window->startup());
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
}

// The names are matched to the cases by position, so a new case needs its name at the same place
// here, or the index runs past the array. The texts cannot serve as names themselves: test names
// may not be empty or contain blanks.
std::string movementCaseName(const ::testing::TestParamInfo<std::pair<const char*, bool>>& info) {
    static const char* const names[] = {"ExactlyMoving", "Still", "CapitalMoving", "Empty",
                                        "TrailingBlank"};
    return names[info.index];
}

// Each pair holds the stored text and whether it must select still.
class StillMovingTest : public StartupTest,
                        public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// The comparison is exact: a capital letter, a trailing blank or an empty text all mean still. An
// empty text therefore differs from a missing key, which selects moving on a first run.
TEST_P(StillMovingTest, OnlyMovingExactlySelectsMoving) {
    rememberEveryChart();
    platform.fake.settings["Startup/StillMoving"] = GetParam().first;
    ASSERT_TRUE(window->startup());
    const bool still = GetParam().second;
    EXPECT_EQ(window->isStill(), still);
    EXPECT_EQ(option("optMainStillMoving2")->isChecked(), !still);
    // With no hours stored, the hours follow the movement.
    EXPECT_EQ(window->hoursText(), still ? "2" : "4");
    // Saving writes the movement in force and not the text that was read, so a stored "Moving"
    // comes back as "still".
    window->saveSettings();
    EXPECT_EQ(stored("Startup/StillMoving"), still ? "still" : "moving");
}

INSTANTIATE_TEST_SUITE_P(Texts, StillMovingTest,
                         ::testing::Values(std::pair{"moving", false}, std::pair{"still", true},
                                           std::pair{"Moving", true}, std::pair{"", true},
                                           std::pair{"moving ", true}),
                         movementCaseName);

TEST_F(StartupTest, ASeasonTextThatNamesNoSeasonSelectsSpring) {
    rememberEveryChart();
    platform.fake.settings["Startup/Season"] = "Monsoon";
    ASSERT_TRUE(window->startup());
    EXPECT_EQ(window->currentSeason(), kSpring);
}

// A main chart that fails to load gives a message and startup goes on. At exit its key is not
// written, so the path survives for a later start when the file may be back; writing the empty
// slot would lose it.
TEST_F(StartupTest, AMainChartThatFailsToReloadKeepsItsOldPathInTheStore) {
    rememberEveryChart();
    const std::string gone = dir.file("Gone.oen");
    platform.fake.settings["Files/MainChart"] = gone;

    ASSERT_TRUE(window->startup());
    EXPECT_EQ(platform.fake.messages.size(), 1U);  // the reader's message
    EXPECT_EQ(label("lblMainChart")->text().toStdString(), "(none)");
    EXPECT_FALSE(button("cmdEGenerate")->isEnabled());
    window->close();

    EXPECT_FALSE(written("Files/MainChart"));
    EXPECT_EQ(stored("Files/MainChart"), gone);
    EXPECT_EQ(stored("Files/SocialChart"), socialChart);
}

TEST_F(StartupTest, ACancelledWeatherPromptLeavesThatSeasonEmptyAndUnsaved) {
    rememberEveryChart();
    const std::string missing = dir.file("Missing Summer.oem");
    platform.fake.settings["Files/SummerChart"] = missing;
    // The one prompt, for summer, is cancelled.

    ASSERT_TRUE(window->startup());

    // Cancelling one season neither ends startup nor skips the seasons after it: autumn is still
    // loaded and its key written, even though its path is unchanged.
    EXPECT_EQ(openTitles(), std::vector<std::string>{"Select Summer Weather Chart"});
    EXPECT_EQ(session.store().weatherCharts[kSummer].count(), 0);
    EXPECT_EQ(session.store().weatherCharts[kAutumn].count(), 1);
    EXPECT_FALSE(written("Files/SummerChart"));
    EXPECT_EQ(stored("Files/SummerChart"), missing);
    EXPECT_TRUE(written("Files/AutumnChart"));
    EXPECT_TRUE(platform.fake.messages.empty());
}

// The three dialogs come from one cancel, one name without a file, and the real chart. The
// look-again question follows only the cancel, so it is asked once; a name that does not exist
// simply opens the dialog again.
TEST_F(StartupTest, AMissingUniversalChartIsAskedForUntilAFileExists) {
    rememberEveryChart();
    platform.fake.settings["Files/UniversalMonsters"] = dir.file("Lost.oem");
    // Cancelled, look again; a name that does not exist; then the real file.
    platform.fake.openAnswers = {"", dir.file("Nowhere.oem"), monsters};
    platform.fake.lookAgainAnswers = {true};

    ASSERT_TRUE(window->startup());

    EXPECT_EQ(openTitles(), std::vector<std::string>(3, "Locate Universal Monsters Chart"));
    EXPECT_EQ(platform.fake.openRequests[0].initialName, dir.file("Lost.oem"));
    EXPECT_EQ(platform.fake.lookAgainQuestions.size(), 1U);
    EXPECT_EQ(stored("Files/UniversalMonsters"), monsters);
    EXPECT_EQ(session.store().charts[kMonstersSlot].count(), 1);
}

// A file that exists but is no chart is not asked for again, unlike a missing one. The message
// names it, the slot stays empty, startup still succeeds, and the store keeps the damaged file's
// path because the key is not written.
TEST_F(StartupTest, AUniversalChartThatCannotBeReadLeavesItsSlotEmptyAndUnsaved) {
    rememberEveryChart();
    const std::string damaged = dir.writeLines("Damaged.oem", {"Not a chart at all", "100,Trolls"});
    platform.fake.settings["Files/UniversalMonsters"] = damaged;

    ASSERT_TRUE(window->startup());

    ASSERT_EQ(platform.fake.messages.size(), 1U);
    EXPECT_NE(platform.fake.messages[0].find(damaged), std::string::npos);
    EXPECT_TRUE(platform.fake.openRequests.empty());
    EXPECT_EQ(session.store().charts[kMonstersSlot].count(), 0);
    EXPECT_FALSE(written("Files/UniversalMonsters"));
    EXPECT_EQ(stored("Files/UniversalAnimals"), animals);
}

// The parameter is the key under Files whose chart is missing, which decides how far startup gets
// before the user quits.
class QuitAtLocateTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

// Quitting writes nothing more: the animals chart, loaded and saved before the monsters chart
// is looked for, keeps its path; nothing else is written.
TEST_P(QuitAtLocateTest, QuittingEndsStartupWithoutWritingAnythingMore) {
    rememberEveryChart();
    platform.fake.settings[std::string("Files/") + GetParam()] = dir.file("Lost.oem");
    // The copy is taken after the lost path is set. The animals key, when it is written, gets the
    // value it already had, so the whole map must still be equal at the end.
    const std::map<std::string, std::string> before = platform.fake.settings;
    platform.fake.lookAgainAnswers = {false};  // the locate dialog is cancelled, then quit

    EXPECT_FALSE(window->startup());
    EXPECT_EQ(platform.fake.lookAgainQuestions.size(), 1U);

    // Closing after a startup that was quit must not save either, or the values of a window that
    // never finished opening would replace the stored ones.
    window->close();
    const bool atMonsters = std::string(GetParam()) == "UniversalMonsters";
    EXPECT_EQ(platform.fake.settingsWritten,
              atMonsters ? std::vector<std::string>{"Files/UniversalAnimals"}
                         : std::vector<std::string>{});
    EXPECT_EQ(platform.fake.settings, before);
}

// Universal animals is located, loaded and saved before universal monsters is looked for, so
// a load error of the first shows before the second's dialog.
TEST_F(StartupTest, AnimalsLoadBeforeMonstersAreLookedFor) {
    rememberEveryChart();
    const std::string broken = dir.writeLines("Broken Animals.oem", {"not a chart"});
    platform.fake.settings["Files/UniversalAnimals"] = broken;
    platform.fake.settings["Files/UniversalMonsters"] = dir.file("Lost.oem");
    platform.fake.lookAgainAnswers = {false};  // the monsters dialog is cancelled, then quit

    EXPECT_FALSE(window->startup());
    // The broken animals file exists, so it opens no dialog; the single request is the one for
    // monsters. The animals message is already there although startup then ends with a quit.
    ASSERT_EQ(platform.fake.openRequests.size(), 1U);
    EXPECT_EQ(platform.fake.openRequests[0].title, "Locate Universal Monsters Chart");
    EXPECT_EQ(platform.fake.messages,
              std::vector<std::string>{"Error: file not of proper format - " + broken + ": 0 ()"});
}

INSTANTIATE_TEST_SUITE_P(Charts, QuitAtLocateTest,
                         ::testing::Values("UniversalAnimals", "UniversalMonsters"));

// As with the movement cases, the position in this list must match the position in the values
// below.
std::string damagedCaseName(const ::testing::TestParamInfo<std::pair<const char*, int>>& info) {
    static const char* const names[] = {"TrailingLetters", "NoNumber", "LeadingBlank", "Empty"};
    return names[info.index];
}

// Each pair holds a damaged text and the number it must be read as.
class DamagedNumberTest : public StartupTest,
                          public ::testing::WithParamInterface<std::pair<const char*, int>> {};

// Leading blanks are skipped and reading stops at the first character that is no digit, so "12abc"
// gives 12 and " 300" gives 300. Text without a number gives 0, and so does an empty one: for the
// die count that is not the default of 10, which needs the key to be missing.
TEST_P(DamagedNumberTest, ReadsItsLeadingNumber) {
    rememberEveryChart();
    const TwipsRect area = primaryArea();
    // The numbers are compared directly with the window's position, which holds only where the
    // usable area begins at 0.
    if (area.left != 0) GTEST_SKIP() << "the primary screen does not start at the left edge";
    const auto [text, number] = GetParam();
    platform.fake.settings["Window/Left"] = text;
    platform.fake.settings["Startup/LastDieCount"] = text;

    ASSERT_TRUE(window->startup());

    EXPECT_EQ(window->x(), twipsToPixels(number));
    EXPECT_EQ(window->diceBar().lastDieCount(), number);
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedNumberTest,
                         ::testing::Values(std::pair{"12abc", 12}, std::pair{"abc", 0},
                                           std::pair{" 300", 300}, std::pair{"", 0}),
                         damagedCaseName);

// The text has no leading number and so reads as 0, the normal state.
TEST_F(StartupTest, AWindowStateThatIsNoNumberIsNormal) {
    rememberEveryChart();
    platform.fake.settings["Window/WindowState"] = "big";
    ASSERT_TRUE(window->startup());
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
}

TEST_F(StartupTest, APlacementOffEveryScreenComesBackOntoThePrimaryScreen) {
    rememberEveryChart();
    const TwipsRect area = primaryArea();
    // Left lies 30000 twips beyond the right edge of the primary screen and Top far above it. Only
    // the position is given up: the stored width of 6015 is kept, and the height, which is not
    // stored, takes the default of 5100.
    platform.fake.settings["Window/Left"] = std::to_string(area.left + area.width + 30000);
    platform.fake.settings["Window/Top"] = "-90000";
    platform.fake.settings["Window/Width"] = "6015";

    ASSERT_TRUE(window->startup());

    const TwipsRect centred = centredOn(area, 6015, 5100);
    EXPECT_EQ(window->x(), twipsToPixels(centred.left));
    EXPECT_EQ(window->y(), twipsToPixels(centred.top));
    EXPECT_EQ(pixelsToTwips(window->width()) + kFrameExtraWidth, 6015);
}

// A damaged size opens fitted to the screen, wholly on it, and so is saved back sound.
TEST_F(StartupTest, ASizeBeyondTheScreenComesBackFittedAndIsSavedSo) {
    rememberEveryChart();
    const TwipsRect area = primaryArea();
    // Twenty nines do not fit even a 64-bit integer, so this covers a number that overflows while
    // being read as well as a size larger than the screen.
    platform.fake.settings["Window/Width"] = "99999999999999999999";
    platform.fake.settings["Window/Height"] = "99999999999999999999";
    ASSERT_TRUE(window->startup());
    const int outerWidth = pixelsToTwips(window->width()) + kFrameExtraWidth;
    // The menu bar is not taken off here, unlike in the other size checks, because the whole
    // window has to fit the screen. The 15 twips in the limits leave room for rounding between
    // pixels and twips.
    const int outerHeight = pixelsToTwips(window->height()) + kFrameExtraHeight;
    EXPECT_LE(outerWidth, area.width + 15);
    EXPECT_LE(outerHeight, area.height + 15);
    EXPECT_GE(pixelsToTwips(window->x()), area.left - 15);
    EXPECT_GE(pixelsToTwips(window->y()), area.top - 15);
    EXPECT_LE(pixelsToTwips(window->x()) + outerWidth, area.left + area.width + 15);
    window->close();
    // The saved values are checked as well, so that the next start reads a size that fits and not
    // the damaged one again.
    EXPECT_LE(std::stoll(platform.fake.settings["Window/Width"]), area.width + 15);
    EXPECT_GE(std::stoll(platform.fake.settings["Window/Left"]), area.left - 15);
}

// One size is a number that is too small and the other is no number and reads as 0; both are
// raised to the minimum, which equals the default size.
TEST_F(StartupTest, ASizeBelowTheMinimumComesBackAtTheMinimum) {
    rememberEveryChart();
    platform.fake.settings["Window/Width"] = "100";
    platform.fake.settings["Window/Height"] = "abc";
    ASSERT_TRUE(window->startup());
    EXPECT_EQ(pixelsToTwips(window->width()) + kFrameExtraWidth, 4815);
    EXPECT_EQ(pixelsToTwips(window->height() - menuHeight()) + kFrameExtraHeight, 5100);
}

// A store that could not keep what was written is told once as the window closes.
TEST_F(StartupTest, AStoreThatCouldNotBeWrittenIsToldAtExit) {
    rememberEveryChart();
    ASSERT_TRUE(window->startup());
    // The failure is set only after startup and the messages are cleared, so what is found at the
    // end comes from closing. Exit writes many keys, yet the failure is told once.
    platform.fake.messages.clear();
    platform.fake.settingsFailure =
        "Error saving settings to /cfg/Olvar Encounters.conf: Read-only file system";
    window->close();
    EXPECT_EQ(platform.fake.messages,
              std::vector<std::string>{
                  "Error saving settings to /cfg/Olvar Encounters.conf: Read-only file system"});
}

// Saving at exit depends on a startup that succeeded. Without one the window holds no restored
// values, and writing them would overwrite a good store.
TEST_F(StartupTest, AWindowThatNeverStartedSavesNothingWhenClosed) {
    window->close();
    EXPECT_TRUE(platform.fake.settingsWritten.empty());
}

}  // namespace
}  // namespace olvar::testing
