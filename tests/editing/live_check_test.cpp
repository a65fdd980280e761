// SPDX-License-Identifier: MIT
#include "editing/live_check.h"

#include <gtest/gtest.h>

#include "charts/chart_loader.h"
#include "editing/edited_roll.h"
#include "editing/row_operations.h"
#include "support/scripted_random.h"

namespace olvar::editing {
namespace {

// Parses the bytes for a test. EXPECT_TRUE records a failed open with its reason but lets the
// function go on, as a gtest ASSERT needs a function that returns void; the caller then gets an
// empty document of the same kind instead of a read through an empty optional.
ChartDocument document(std::string_view bytes, FileKind kind) {
    ChartDocument::Opened open = ChartDocument::open(bytes, kind);
    EXPECT_TRUE(open.document) << open.why;
    return open.document ? *open.document : ChartDocument(kind);
}

// Matches a part of the text, so the tests pin the telling words of a hazard and not its whole
// wording.
bool hasHazard(const RowCheck& row, const std::string& part) {
    for (const std::string& hazard : row.hazards)
        if (hazard.find(part) != std::string::npos) return true;
    return false;
}

TEST(LiveCheck, GivesEachMainRowsChancesStillAndMovingAndTheStretch) {
    const ChartDocument main =
        document("OlvarWorks - Encounter\r\n\r\n10,5,Wolves\r\n25,12,Bandits\r\n", FileKind::Main);
    const LiveCheck check = checkDocument(main, kMainSlot, ChartStore{}, "m.oen");
    ASSERT_TRUE(check.loads);
    ASSERT_EQ(check.rows.size(), 2U);
    EXPECT_EQ(check.rows[0].line, 3);
    ASSERT_TRUE(check.rows[1].odds);
    // A row's chance is its limit less the one before it, in hundredths: moving 25 - 10 = 15,
    // still 12 - 5 = 7.
    EXPECT_DOUBLE_EQ(check.rows[1].odds->pMoving, 0.15);
    EXPECT_DOUBLE_EQ(check.rows[1].odds->pStill, 0.07);
    ASSERT_TRUE(check.moving && check.still);
    // The chance of any encounter is the last limit of the column: 25 in 100 moving, 12 in 100
    // still.
    EXPECT_DOUBLE_EQ(check.moving->pEncounter, 0.25);
    EXPECT_DOUBLE_EQ(check.still->pEncounter, 0.12);
}

// Typing a limit changes the chances and the hazards at once: a limit below the one before it
// makes its row never chosen, on its own row.
TEST(LiveCheck, FollowsAnEditedLimit) {
    ChartDocument secondary =
        document("OlvarWorks - Secondary Encounter\r\n20,A\r\n35,B\r\n70,C\r\n100,D\r\n",
                 FileKind::Secondary);
    // An edit returns something that tests true when it is refused, so ASSERT_FALSE means that it
    // went through. Rows and columns count from 0: this is the limit of B.
    ASSERT_FALSE(secondary.setField(1, 0, "15"));
    const LiveCheck check = checkDocument(secondary, kSocialSlot, ChartStore{}, "s.oes");
    ASSERT_TRUE(check.loads);
    // The limits are now 20, 15, 70, 100. A roll up to 15 has already stopped at the row for 20,
    // so nothing is left for B.
    EXPECT_DOUBLE_EQ(check.rows[1].odds->p, 0.0);
    EXPECT_TRUE(hasHazard(check.rows[1], "never chosen"));
    EXPECT_TRUE(hasHazard(check.rows[1], "lower than"));
    EXPECT_TRUE(check.rows[0].hazards.empty());
    // C takes the rolls 21 to 70, that is 50 in 100: its stretch starts after the highest limit so
    // far, 20, and not after the 15 just above it.
    EXPECT_DOUBLE_EQ(check.rows[2].odds->p, 0.5);
}

TEST(LiveCheck, PutsAFailedLoadOnItsRow) {
    ChartDocument secondary =
        document("OlvarWorks - Secondary Encounter\r\n20,A\r\n35,B\r\n", FileKind::Secondary);
    // The document takes a limit that is no number; the trouble shows first when the whole is
    // checked as a chart.
    ASSERT_FALSE(secondary.setField(1, 0, "many"));
    const LiveCheck check = checkDocument(secondary, kSocialSlot, ChartStore{}, "s.oes");
    EXPECT_FALSE(check.loads);
    EXPECT_TRUE(hasHazard(check.rows[1], "not a number"));
    // One bad row leaves the good rows without odds too, so odds must be tested before use when
    // the chart does not load.
    EXPECT_FALSE(check.rows[0].odds);
}

TEST(LiveCheck, FollowsLinksIntoTheLoadedChartsAndNamesTextHazards) {
    ChartStore store;
    ASSERT_TRUE(storeChart(
        store, kSocialSlot,
        loadChartFromBytes("s", kSocialSlot, "OlvarWorks - Secondary Encounter\r\n100,!M\r\n")));
    const ChartDocument main = document(
        "OlvarWorks - Encounter\r\n50,50,!S\r\n60,60,{\\b Ogre\r\n70,70,!U\r\n", FileKind::Main);
    const LiveCheck check = checkDocument(main, kMainSlot, store, "m.oen");
    ASSERT_TRUE(check.loads);
    // The social chart links to the universal monsters, which have no chart: its name stands.
    EXPECT_TRUE(check.rows[0].hazards.empty());
    // The group opened before Ogre is never closed.
    EXPECT_TRUE(hasHazard(check.rows[1], "braces"));
    // On a main chart the letter U leads to the animals, whose slot is empty in this store, so the
    // hazard names that chart.
    EXPECT_TRUE(hasHazard(check.rows[2], "Animals"));
}

TEST(LiveCheck, WeatherRowsGetTheirItemsChancesAndLinkHazards) {
    const ChartDocument weather = document(
        "OlvarWorks - Weather\r\nMild,Damp,Overcast,Drizzle,!W\r\nWarm,Dry,Clear,None,Calm\r\n",
        FileKind::Weather);
    const LiveCheck check = checkDocument(weather, kSpring, ChartStore{}, "Spring.oem");
    ASSERT_TRUE(check.loads);
    // A weather row has no limit: two rows share the draw evenly.
    EXPECT_DOUBLE_EQ(check.rows[0].odds->p, 0.5);
    // Wind of row 1 links to winter, which has no chart.
    EXPECT_TRUE(hasHazard(check.rows[0], "Winter"));
    EXPECT_TRUE(check.rows[1].hazards.empty());
}

TEST(EditedRoll, RollsTheEditedChartWithoutTheLoadedOne) {
    ChartStore store;
    ASSERT_TRUE(storeChart(
        store, kSocialSlot,
        loadChartFromBytes("s", kSocialSlot, "OlvarWorks - Secondary Encounter\r\n100,Old\r\n")));
    const ChartDocument edited = document(
        "OlvarWorks - Secondary Encounter\r\n50,Elves\r\n100,Dwarves\r\n", FileKind::Secondary);
    // The percentile roll 71, then the open-ended roll every roll draws.
    testing::ScriptedRandom random({0.705F, 0.5F});
    const EditedRoll roll = rollDocument(edited, kSocialSlot, store, random, RollContext{});
    ASSERT_TRUE(roll.rolled) << roll.why;
    EXPECT_NE(roll.body.find("Dwarves"), std::string::npos) << roll.body;
    // The roll works on the edited document and leaves the loaded chart in the store as it was.
    EXPECT_EQ(store.charts[kSocialSlot].rows[0].text, "Old");

    ChartDocument broken = edited;
    ASSERT_FALSE(broken.setField(0, 0, "x"));
    // A document that does not load gives no roll at all; it does not fall back on the chart in
    // the slot, which could still be rolled.
    EXPECT_FALSE(rollDocument(broken, kSocialSlot, store, random, RollContext{}).rolled);
}

}  // namespace
}  // namespace olvar::editing
