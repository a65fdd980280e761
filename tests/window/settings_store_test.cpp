// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "charts/chart_fixtures.h"
#include "platform/qt_platform.h"

namespace olvar::testing {
namespace {

// The real settings store, in a configuration folder of the test's own. The folder is chosen
// once for the process, before the first store is opened: Qt reads it only then.
class SettingsStore : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        config = std::make_unique<FreshFolder>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config->file("")));
    }
    static void TearDownTestSuite() { config.reset(); }

    void SetUp() override { std::filesystem::remove_all(folder()); }

    static std::filesystem::path folder() { return config->file("Olvar Encounters"); }
    static std::filesystem::path storeFile() { return folder() / "Olvar Encounters.conf"; }

    static std::string storeText() {
        std::ifstream in(storeFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void writeStore(const std::string& text) {
        std::filesystem::create_directories(folder());
        std::ofstream(storeFile()) << text;
    }

    static inline std::unique_ptr<FreshFolder> config;
    QtPlatform platform;
};

TEST_F(SettingsStore, LivesInTheUsersConfigFolderUnderTheApplicationName) {
    {
        QtPlatform process;  // the store is written when it goes, at the latest
        process.writeSetting("Window", "Left", "1200");
        process.writeSetting("Files", "MainChart", "/charts/Greywood Marches.oen");
    }

    ASSERT_TRUE(std::filesystem::is_regular_file(storeFile()));
    const std::string text = storeText();
    EXPECT_NE(text.find("[Window]\nLeft=1200\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Files]\nMainChart=/charts/Greywood Marches.oen\n"), std::string::npos)
        << text;
}

// A store that cannot be written (here its folder's name is taken by a file) is told once,
// with the system's reason.
TEST_F(SettingsStore, AStoreThatCannotBeWrittenIsToldWithTheReason) {
    std::ofstream(folder()) << "not a folder";
    EXPECT_EQ(platform.settingsWriteFailure(), "");
    platform.writeSetting("Window", "Left", "1200");
    platform.writeSetting("Window", "Top", "300");
    EXPECT_EQ(platform.settingsWriteFailure(),
              "Error saving settings to " + storeFile().string() + ": Not a directory");
    std::filesystem::remove(folder());
}

TEST_F(SettingsStore, GivesBackWhatWasWrittenAndTheDefaultForAMissingKey) {
    platform.writeSetting("Startup", "Season", "Autumn");
    platform.writeSetting("Startup", "MainHours", "2.5");
    platform.writeSetting("Files", "VegChart", "C:\\charts\\Oaks; old, \"best\".oev");
    platform.writeSetting("Files", "WaterChart", "@odd name.oew");

    EXPECT_EQ(platform.readSetting("Startup", "Season", "Spring"), "Autumn");
    EXPECT_EQ(platform.readSetting("Startup", "MainHours", "4"), "2.5");
    EXPECT_EQ(platform.readSetting("Files", "VegChart", ""), "C:\\charts\\Oaks; old, \"best\".oev");
    EXPECT_EQ(platform.readSetting("Files", "WaterChart", ""), "@odd name.oew");
    EXPECT_EQ(platform.readSetting("Startup", "StillMoving", "moving"), "moving");
    EXPECT_EQ(platform.readSetting("Window", "Left", ""), "");
}

// A run that writes back what it read leaves the file as it was, however it was written.
TEST_F(SettingsStore, UnchangedValuesAreNotWrittenAgain) {
    const std::string byHand =
        "[Window]\n"
        "Left = 1200\n"
        "\n"
        "[Files]\n"
        "UniversalAnimals = Universal Animals.oem\n";
    writeStore(byHand);
    {
        QtPlatform process;
        process.writeSetting("Window", "Left", process.readSetting("Window", "Left", ""));
        process.writeSetting("Files", "UniversalAnimals", "Universal Animals.oem");
    }
    EXPECT_EQ(storeText(), byHand);

    {
        QtPlatform process;
        process.writeSetting("Window", "Left", "1300");
    }
    const std::string text = storeText();
    EXPECT_NE(text.find("Left=1300"), std::string::npos) << text;
    EXPECT_NE(text.find("UniversalAnimals=Universal Animals.oem"), std::string::npos) << text;
}

TEST_F(SettingsStore, ReadsAStoreWrittenByHand) {
    writeStore(
        "[Files]\n"
        "MainChart=\"/home/ref/My Charts/Greywood Marches.oen\"\n"
        "UniversalAnimals=Universal Animals.oem\n"
        "SocialChart=/charts/Hills, Vales.oes\n"
        "[Window]\n"
        "Width=12abc\n");

    EXPECT_EQ(platform.readSetting("Files", "MainChart", ""),
              "/home/ref/My Charts/Greywood Marches.oen");
    EXPECT_EQ(platform.readSetting("Files", "UniversalAnimals", ""), "Universal Animals.oem");
    // An unquoted comma would make a list of the value; it reads as the text it was.
    EXPECT_EQ(platform.readSetting("Files", "SocialChart", ""), "/charts/Hills, Vales.oes");
    EXPECT_EQ(platform.readSetting("Window", "Width", "4815"), "12abc");
}

}  // namespace
}  // namespace olvar::testing
