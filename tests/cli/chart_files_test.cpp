// SPDX-License-Identifier: MIT
#include "cli/chart_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/chart_kind.h"
#include "cli/console_platform.h"
#include "support/folder_test.h"

namespace olvar::cli {
namespace {

namespace fs = std::filesystem;

// Checks how the command line tool finds its chart files, loads them, tells their kind and stands
// in for a graphical platform. Tests write small files into a scratch folder, point the options at
// it and compare the paths chosen for the slots and seasons. The lookup works on names and
// options, so one line of filler is enough content there; the kind checks also depend on the first
// line. The console platform is tested by itself, with its messages caught in a string stream.
class ChartFolder : public testing::FolderTest {
  protected:
    ChartFolder() : FolderTest("olvar-cli-files") {}

    // Returns the path of the written file, which the tests compare with the path that was found.
    // The first line matters only where a header is read, so the default is filler.
    std::string touch(const std::string& name, const std::string& firstLine = "x") const {
        return write(name, firstLine + "\r\n");
    }

    // Sets the folder and nothing else, so a test adds just the overrides it is about.
    CliOptions inFolder() const {
        CliOptions options;
        options.chartsDir = dir_.string();
        return options;
    }
};

TEST_F(ChartFolder, FindsEachKindByExtensionAndDefaultName) {
    const auto main = touch("Wild Lands.oen");
    const auto social = touch("Elves.oes");
    const auto veg = touch("Forest.oev");
    const auto water = touch("Rivers.oew");
    const auto terrain = touch("Hills.oet");
    const auto monsters = touch("Universal Monsters.oem");
    const auto animals = touch("Universal Animals.oem");
    const auto spring = touch("Spring.oem");
    const auto winter = touch("Winter.oem");
    // Shares the .oem extension with the weather, monsters and animals charts but has none of the
    // default names, so it must fill no slot and raise no error.
    touch("Other.oem");
    touch("notes.txt");

    const ChartFilesOutcome found = findChartFiles(inFolder());
    ASSERT_EQ(found.error, "");
    EXPECT_EQ(found.files.slots[kMainSlot], main);
    EXPECT_EQ(found.files.slots[kSocialSlot], social);
    EXPECT_EQ(found.files.slots[kVegetationSlot], veg);
    EXPECT_EQ(found.files.slots[kWaterSlot], water);
    EXPECT_EQ(found.files.slots[kTerrainSlot], terrain);
    EXPECT_EQ(found.files.slots[kMonstersSlot], monsters);
    EXPECT_EQ(found.files.slots[kAnimalsSlot], animals);
    EXPECT_EQ(found.files.seasons[kSpring], spring);
    // A season without a file is left as an empty path, and the outcome still counts as a success.
    EXPECT_EQ(found.files.seasons[kSummer], "");
    EXPECT_EQ(found.files.seasons[kAutumn], "");
    EXPECT_EQ(found.files.seasons[kWinter], winter);
}

TEST_F(ChartFolder, SeveralMainChartsAreNamedInTheError) {
    touch("A.oen");
    touch("B.oen");
    const ChartFilesOutcome found = findChartFiles(inFolder());
    // The names are expected in this order and joined by a comma; the message also has to name the
    // option that settles the choice.
    EXPECT_NE(found.error.find("A.oen, B.oen"), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("--main"), std::string::npos) << found.error;
}

TEST_F(ChartFolder, AnOptionChoosesAmongSeveralAndOverridesTheFolder) {
    touch("A.oen");
    touch("B.oen");
    touch("Elves.oes");
    CliOptions options = inFolder();
    // Two .oen files in the folder are an error by themselves; naming the main chart removes it.
    // The paths named here are not created, and they come back just as given.
    options.slotFiles[kMainSlot] = "elsewhere/C.oen";
    options.slotFiles[kSocialSlot] = "elsewhere/Dwarves.oes";
    // Here the folder has no summer file at all, so an option can also supply what the folder
    // lacks.
    options.seasonFiles[kSummer] = "elsewhere/Hot.oem";
    const ChartFilesOutcome found = findChartFiles(options);
    ASSERT_EQ(found.error, "");
    EXPECT_EQ(found.files.slots[kMainSlot], "elsewhere/C.oen");
    EXPECT_EQ(found.files.slots[kSocialSlot], "elsewhere/Dwarves.oes");
    EXPECT_EQ(found.files.seasons[kSummer], "elsewhere/Hot.oem");
}

TEST_F(ChartFolder, AMissingFolderIsAnError) {
    CliOptions options;
    options.chartsDir = (dir_ / "nowhere").string();
    EXPECT_NE(findChartFiles(options).error.find("nowhere"), std::string::npos);
}

TEST_F(ChartFolder, AMissingWeatherFileIsReportedNotAsked) {
    std::ostringstream messages;
    std::ostringstream errors;
    ConsolePlatform platform(messages, 1);
    ChartFiles files;
    // Only this season is set, and its file is not written, so the failure can come from nothing
    // else.
    files.seasons[kAutumn] = (dir_ / "Autumn.oem").string();
    auto store = std::make_unique<ChartStore>();
    // The console platform cancels dialogs, so a missing file ends in a false result and a line in
    // the error stream instead of a question.
    EXPECT_FALSE(loadChartFiles(files, *store, platform, errors));
    EXPECT_NE(errors.str().find("Autumn weather chart not found"), std::string::npos)
        << errors.str();
}

// asked is the kind requested by the caller, with Auto meaning that the file decides; expected is
// the answer.
struct KindCase {
    const char* file;
    const char* firstLine;
    CheckKind asked;
    CheckKind expected;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.file;
}

class CheckKinds : public ChartFolder, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CheckKinds, FollowTheExtensionAndHeader) {
    // The file is really written because an .oem file is judged by its first line.
    const auto path = touch(GetParam().file, GetParam().firstLine);
    EXPECT_EQ(checkKindOf(path, GetParam().asked), GetParam().expected);
}

// With Auto the extension decides, except that an .oem file is Weather only when its header says
// so in exact case; the lower-case header gives Secondary. An unknown extension stays Auto. A kind
// that was asked for wins over both, as the last row shows with a weather header. The cases have
// no name function, so gtest numbers them and the repeated file names do not clash.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckKinds,
    ::testing::Values(
        KindCase{"a.oen", "x", CheckKind::Auto, CheckKind::Main},
        KindCase{"a.oes", "x", CheckKind::Auto, CheckKind::Secondary},
        KindCase{"a.oev", "x", CheckKind::Auto, CheckKind::Secondary},
        KindCase{"a.oew", "x", CheckKind::Auto, CheckKind::Secondary},
        KindCase{"a.oet", "x", CheckKind::Auto, CheckKind::Secondary},
        KindCase{"w.oem", "OlvarWorks - Weather chart", CheckKind::Auto, CheckKind::Weather},
        KindCase{"u.oem", "OlvarWorks - Secondary Encounter", CheckKind::Auto,
                 CheckKind::Secondary},
        KindCase{"l.oem", "olvarworks - weather", CheckKind::Auto, CheckKind::Secondary},
        KindCase{"a.txt", "x", CheckKind::Auto, CheckKind::Auto},
        KindCase{"a.txt", "x", CheckKind::Main, CheckKind::Main},
        KindCase{"w.oem", "OlvarWorks - Weather", CheckKind::Secondary, CheckKind::Secondary}));

TEST(ConsolePlatform, MessagesAreOneALineAndDialogsCancel) {
    std::ostringstream messages;
    ConsolePlatform platform(messages, std::nullopt);
    platform.showMessage("Warning: too many encounters generated");
    platform.showMessage("two\r\nlines");
    // The carriage return and the line feed each turn into a space, hence the two spaces, and the
    // message stays on one line.
    EXPECT_EQ(messages.str(), "Warning: too many encounters generated\ntwo  lines\n");
    // An empty string stands for a cancelled dialog. The prompt gives it too, and not the default
    // of 5.
    EXPECT_EQ(platform.chooseOpenFile({"Select", "x.oem", "f", 1, {}}), "");
    EXPECT_EQ(platform.prompt("Die size", "5"), "");
    EXPECT_FALSE(platform.askLookAgain("again?"));
}

TEST(ConsolePlatform, ASeedMakesTheClockCount) {
    std::ostringstream messages;
    ConsolePlatform platform(messages, 99);
    // With a seed the ticks count up by one a call from 0, whatever the seed is, so anything that
    // depends on the clock repeats from run to run.
    EXPECT_EQ(platform.clockTicks(), 0u);
    EXPECT_EQ(platform.clockTicks(), 1u);
    EXPECT_EQ(platform.clockTicks(), 2u);
}

}  // namespace
}  // namespace olvar::cli
