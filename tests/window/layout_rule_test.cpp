// SPDX-License-Identifier: MIT
#include "window/layout/layout_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

// Checks the rule that turns an outer or client size in twips into the places of the window's
// groups and controls. Sizes below 4815 by 5100 are raised to that minimum, and width beyond it is
// split into a left and a right share. One table of sizes feeds two parameterized tests, the first
// for the snapped numbers, the second for relations between the groups. The remaining tests
// compare exact figures: the design places, a window 31 twips wider, and the way from client size
// to outer size.
struct SizeCase {
    std::string name;
    int outerWidth;
    int outerHeight;
    int snappedWidth;
    int snappedHeight;
    int leftShare;
    int rightShare;
};

class LayoutSizes : public ::testing::TestWithParam<SizeCase> {};

// The spare width is halved and an odd twip goes to the right: 6000 - 4815 = 1185 gives 592 and
// 593. The shares add up to the spare width, so no twip is lost.
TEST_P(LayoutSizes, SnapAndShares) {
    const SizeCase& c = GetParam();
    const WindowLayout layout = layoutForOuterSize(c.outerWidth, c.outerHeight);
    EXPECT_EQ(layout.outerWidth, c.snappedWidth);
    EXPECT_EQ(layout.outerHeight, c.snappedHeight);
    EXPECT_EQ(layout.leftShare, c.leftShare);
    EXPECT_EQ(layout.rightShare, c.rightShare);
}

TEST_P(LayoutSizes, SecondaryAndEncountersRightEdgesAlign) {
    const SizeCase& c = GetParam();
    const WindowLayout layout = layoutForOuterSize(c.outerWidth, c.outerHeight);
    EXPECT_EQ(layout.fraSecondary.right(), layout.fraEncounters.right());
    EXPECT_EQ(layout.fraEncounters.right(), layout.outerWidth - 120);
    // The main group ends where it did by the left share, the gap to the secondary group stays.
    EXPECT_EQ(layout.fraSecondary.left - layout.fraMainChart.right(), 2040 - 1935);
}

// Width and height snap independently: 4000 by 6000 becomes 4815 by 6000. Negative sizes are
// raised like small ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutSizes,
    ::testing::Values(SizeCase{"Design", 4815, 5100, 4815, 5100, 0, 0},
                      SizeCase{"SmallerSnapsToMinimum", 3000, 2000, 4815, 5100, 0, 0},
                      SizeCase{"NarrowerOnly", 4000, 6000, 4815, 6000, 0, 0},
                      SizeCase{"ShorterOnly", 6000, 100, 6000, 5100, 592, 593},
                      SizeCase{"ThirtyOneTwipsWider", 4846, 5100, 4846, 5100, 15, 16},
                      SizeCase{"EvenSpare", 4915, 5100, 4915, 5100, 50, 50},
                      SizeCase{"OneTwipWider", 4816, 5100, 4816, 5100, 0, 1},
                      SizeCase{"Negative", -5, -5, 4815, 5100, 0, 0}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST(LayoutRule, MinimumGivesTheDesignPlaces) {
    // 100 by 100 snaps to the minimum, where both shares are 0, so nothing may differ from the
    // design table.
    const WindowLayout layout = layoutForOuterSize(100, 100);
    const struct {
        const char* name;
        TwipsRect rect;
    } expected[] = {
        {"fraEncounters", layout.fraEncounters},
        {"rtbEncounters", layout.rtbEncounters},
        {"cmdECopy", layout.cmdECopy},
        {"cmdEPrint", layout.cmdEPrint},
        {"cmdESave", layout.cmdESave},
        {"cmdEClear", layout.cmdEClear},
        {"fraSecondary", layout.fraSecondary},
        {"cmdSecSocialBrowse", layout.cmdSecSocialBrowse},
        {"cmdSecVegBrowse", layout.cmdSecVegBrowse},
        {"cmdSecWaterBrowse", layout.cmdSecWaterBrowse},
        {"cmdSecTerrainBrowse", layout.cmdSecTerrainBrowse},
        {"lblSecSocial", layout.lblSecSocial},
        {"lblSecVeg", layout.lblSecVeg},
        {"lblSecWater", layout.lblSecWater},
        {"lblSecTerrain", layout.lblSecTerrain},
        {"cmbSecWeather", layout.cmbSecWeather},
        {"fraMainChart", layout.fraMainChart},
        {"cmdMainBrowse", layout.cmdMainBrowse},
        {"lblMainChart", layout.lblMainChart},
        {"lblMainHours", layout.lblMainHours},
        {"cmbMainHours", layout.cmbMainHours},
    };
    for (const auto& control : expected)
        EXPECT_EQ(control.rect, designRect(control.name)) << control.name;
    EXPECT_EQ(layout.rtbRightMargin, 4455);
}

TEST(LayoutRule, WiderAndTallerWindowMovesAndStretchesTheGroups) {
    // 31 twips wider and 1000 taller than the minimum.
    const WindowLayout layout = layoutForOuterSize(4846, 6100);
    // The extra height goes to this group: 6100 less 405 of frame and the top at 2520 leaves 3175.
    // Its width is 4846 - 120 = 4726, and the text box keeps 120 free on both sides: 4726 - 240 =
    // 4486.
    EXPECT_EQ(layout.fraEncounters, (TwipsRect{0, 2520, 4726, 3175}));
    EXPECT_EQ(layout.rtbEncounters, (TwipsRect{120, 600, 4486, 2455}));
    EXPECT_EQ(layout.rtbRightMargin, 4486);
    EXPECT_EQ(layout.cmdECopy.left, 1831);
    EXPECT_EQ(layout.cmdEPrint.left, 2551);
    EXPECT_EQ(layout.cmdESave.left, 3271);
    EXPECT_EQ(layout.cmdEClear.left, 3991);

    // The group moves by the left share, 2040 + 15 = 2055, and widens by the right one to end at
    // 4726. Places inside it count from the group's own corner: the browse button ends at 2296 +
    // 255 = 2551, 120 short of the width.
    EXPECT_EQ(layout.fraSecondary, (TwipsRect{2055, 915, 2671, 1575}));
    EXPECT_EQ(layout.cmdSecTerrainBrowse, (TwipsRect{2296, 960, 255, 255}));
    EXPECT_EQ(layout.lblSecWater, (TwipsRect{1080, 720, 1261, 255}));
    EXPECT_EQ(layout.cmbSecWeather, (TwipsRect{1080, 1200, 1501, 315}));

    // The main group takes the left share as width, 1935 + 15 = 1950, which keeps the gap of 105
    // to the secondary group at 2055.
    EXPECT_EQ(layout.fraMainChart, (TwipsRect{0, 915, 1950, 1575}));
    EXPECT_EQ(layout.cmdMainBrowse, (TwipsRect{1575, 240, 255, 255}));
    EXPECT_EQ(layout.lblMainChart, (TwipsRect{120, 240, 1500, 255}));
    EXPECT_EQ(layout.lblMainHours, (TwipsRect{1335, 1110, 495, 255}));
    EXPECT_EQ(layout.cmbMainHours, (TwipsRect{120, 1080, 1290, 315}));
}

TEST(LayoutRule, ClientSizeAddsTheDesignedFrame) {
    // The frame adds 120 to the width and 405 to the height: 4695 by 4695 inside is 4815 by 5100
    // outside.
    EXPECT_EQ(layoutForClientSize(4695, 4695).outerWidth, 4815);
    EXPECT_EQ(layoutForClientSize(4695, 4695).outerHeight, 5100);
    const WindowLayout wider = layoutForClientSize(4726, 5000);
    EXPECT_EQ(wider.outerWidth, 4846);
    EXPECT_EQ(wider.outerHeight, 5405);
    // The encounters group fills the client area to its right and bottom edges.
    EXPECT_EQ(wider.fraEncounters.right(), 4726);
    EXPECT_EQ(wider.fraEncounters.top + wider.fraEncounters.height, 5000);
}

}  // namespace
}  // namespace olvar
