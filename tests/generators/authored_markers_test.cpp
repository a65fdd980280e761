// SPDX-License-Identifier: MIT
// Rolls on charts read from file bytes: the markers of a row are those the author wrote, even
// where the stored escape of an accented letter begins with a backslash.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "charts/chart_loader.h"
#include "generators/chart_roller.h"
#include "generators/roll_context.h"
#include "output/weather_report.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

const RollContext kMoving{false, "4", kSpring};

// Loads the bytes of a chart file into the slot; gives whether it loaded without a message.
bool loadQuietly(ChartStore& store, ChartSlot slot, const std::string& bytes) {
    ChartLoad load = loadChartFromBytes("x", slot, bytes);
    const bool quiet = load.messages.empty();
    return storeChart(store, slot, std::move(load)) && quiet;
}

struct MarkerCase {
    const char* name;
    std::string row;        // the text field of a social row, as bytes in the file
    bool firstAlternative;  // the coin, when the row offers two alternatives
    bool coinDrawn;
    std::string expected;  // before the tag
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name;
}

class AuthoredMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(AuthoredMarkers, RollAsWritten) {
    const MarkerCase& c = GetParam();
    auto store = std::make_unique<ChartStore>();
    const std::string bytes = "OlvarWorks - Secondary Encounter\r\n200," + c.row + "\r\n";
    ASSERT_TRUE(loadQuietly(*store, kSocialSlot, bytes));

    ScriptedRandom random;
    random.pushRoll(40);  // the social chart's percentile roll
    random.pushRoll(50);  // the open-ended roll it makes and ignores
    if (c.coinDrawn) random.push(c.firstAlternative ? 0.25f : 0.75f);
    ChartRoller roller(*store, random, weatherReportRtf);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, kMoving), c.expected + " [Social/Culture:40]");
    EXPECT_EQ(random.remaining(), 0u);
}

const std::string kElan = "\\u201\\'c9lan";  // "Élan" as chart texts keep it

INSTANTIATE_TEST_SUITE_P(
    Rows, AuthoredMarkers,
    ::testing::Values(
        MarkerCase{"Utf8AtStart", "\xC3\x89lan the bard", false, false, kElan + " the bard"},
        MarkerCase{"Cp1252AtStart", "\xC9lan the bard", false, false, kElan + " the bard"},
        MarkerCase{"AfterSplitFirst", "\\Orcs\\\xC3\x89lan", true, true, "Orcs"},
        MarkerCase{"AfterSplitSecond", "\\Orcs\\\xC3\x89lan", false, true, kElan},
        MarkerCase{"FirstAlternativeAccented", "\\\xC3\x89lan\\Orcs", true, true, kElan},
        MarkerCase{"FirstAlternativeAccentedSecond", "\\\xC3\x89lan\\Orcs", false, true, "Orcs"},
        MarkerCase{"BothAccented", "\\\xC9lan\\\xC9mile", false, true, "\\u201\\'c9mile"},
        MarkerCase{"OneBackslashBeforeAccent", "\\\xC3\x89lan", false, false, "\\" + kElan},
        MarkerCase{"PlainAlternatives", "\\Orcs\\Goblins", false, true, "Goblins"}),
    [](const auto& info) { return std::string(info.param.name); });

// An alternative that is a link is still followed when its text holds an accented letter.
TEST(AuthoredMarkersLinks, AccentedAlternativeBesideALink) {
    auto store = std::make_unique<ChartStore>();
    ASSERT_TRUE(loadQuietly(*store, kSocialSlot,
                            "OlvarWorks - Secondary Encounter\r\n200,\\\xC3\x89lan\\!T\r\n"));
    ASSERT_TRUE(
        loadQuietly(*store, kTerrainSlot, "OlvarWorks - Secondary Encounter\r\n200,Marsh\r\n"));
    ScriptedRandom random({ScriptedRandom::forRoll(40, 100), ScriptedRandom::forRoll(50, 100),
                           0.75f, ScriptedRandom::forRoll(10, 100),
                           ScriptedRandom::forRoll(60, 100)});
    ChartRoller roller(*store, random, weatherReportRtf);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, kMoving), "Marsh [Terrain:60]");
    EXPECT_EQ(roller.linkDepth(), 0);
}

}  // namespace
}  // namespace olvar
