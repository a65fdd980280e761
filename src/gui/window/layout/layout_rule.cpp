// SPDX-License-Identifier: MIT
#include "window/layout/layout_rule.h"

#include <algorithm>

namespace olvar {

namespace {

// Turns a window size into control rectangles by taking each design place and adding the width or
// height beyond the minimum. The size is clamped first, then the spare width is split between the
// two chart groups, while the encounters group takes all of it and the spare height. At the
// minimum size each formula gives back the design value.
TwipsRect withLeft(TwipsRect rect, int left) {
    rect.left = left;
    return rect;
}

TwipsRect withWidth(TwipsRect rect, int width) {
    rect.width = width;
    return rect;
}

}  // namespace

WindowLayout layoutForOuterSize(int outerWidth, int outerHeight) {
    WindowLayout layout;
    const int w = std::max(outerWidth, kMinimumOuterWidth);
    const int h = std::max(outerHeight, kMinimumOuterHeight);
    layout.outerWidth = w;
    layout.outerHeight = h;

    const int spare = w - kMinimumOuterWidth;
    layout.leftShare = spare / 2;  // spare is never negative, so this is the floor
    // Taken as the remainder so that no twip is lost: a spare of 11 splits into 5 and 6.
    layout.rightShare = spare - layout.leftShare;
    const int left = layout.leftShare;
    const int right = layout.rightShare;

    TwipsRect encounters = designRect("fraEncounters");
    // The constants are the minimum less the design size: 4815 - 120 = 4695 wide, 5100 - 2925 =
    // 2175 high.
    encounters.width = w - 120;
    encounters.height = h - 2925;
    layout.fraEncounters = encounters;
    TwipsRect view = designRect("rtbEncounters");
    view.width = w - 360;
    view.height = h - 3645;
    layout.rtbEncounters = view;
    layout.rtbRightMargin = w - 360;
    layout.cmdECopy = withLeft(designRect("cmdECopy"), w - 3015);
    layout.cmdEPrint = withLeft(designRect("cmdEPrint"), w - 2295);
    layout.cmdESave = withLeft(designRect("cmdESave"), w - 1575);
    layout.cmdEClear = withLeft(designRect("cmdEClear"), w - 855);

    TwipsRect secondary = designRect("fraSecondary");
    // Moving by the left share keeps the 105 twip gap to the main frame, which widens by the same
    // amount.
    secondary.left = 2040 + left;
    secondary.width = 2655 + right;
    layout.fraSecondary = secondary;
    // Children count from their frame, so only its growth is added here, not its move.
    layout.cmdSecSocialBrowse = withLeft(designRect("cmdSecSocialBrowse"), 2280 + right);
    layout.cmdSecVegBrowse = withLeft(designRect("cmdSecVegBrowse"), 2280 + right);
    layout.cmdSecWaterBrowse = withLeft(designRect("cmdSecWaterBrowse"), 2280 + right);
    layout.cmdSecTerrainBrowse = withLeft(designRect("cmdSecTerrainBrowse"), 2280 + right);
    layout.lblSecSocial = withWidth(designRect("lblSecSocial"), 1245 + right);
    layout.lblSecVeg = withWidth(designRect("lblSecVeg"), 1245 + right);
    layout.lblSecWater = withWidth(designRect("lblSecWater"), 1245 + right);
    layout.lblSecTerrain = withWidth(designRect("lblSecTerrain"), 1245 + right);
    layout.cmbSecWeather = withWidth(designRect("cmbSecWeather"), 1485 + right);

    layout.fraMainChart = withWidth(designRect("fraMainChart"), 1935 + left);
    layout.cmdMainBrowse = withLeft(designRect("cmdMainBrowse"), 1560 + left);
    layout.lblMainChart = withWidth(designRect("lblMainChart"), 1485 + left);
    layout.lblMainHours = withLeft(designRect("lblMainHours"), 1320 + left);
    layout.cmbMainHours = withWidth(designRect("cmbMainHours"), 1275 + left);
    return layout;
}

// The minimum is applied after the frame is added, so a client width of 4695 gives exactly 4815.
WindowLayout layoutForClientSize(int clientWidth, int clientHeight) {
    return layoutForOuterSize(clientWidth + kFrameExtraWidth, clientHeight + kFrameExtraHeight);
}

}  // namespace olvar
