// SPDX-License-Identifier: MIT
#pragma once

#include "window/layout/control_geometry.h"

namespace olvar {

// Where the groups stand for one outer window size. Everything not named here keeps its design
// place: the dice bar, the heights of the two chart groups, Generate.
struct WindowLayout {
    int outerWidth = 0;  // W and H after the snap to the minimum
    int outerHeight = 0;
    int leftShare = 0;   // of the width beyond the minimum: the main group's part
    int rightShare = 0;  // and the secondary group's part (it gets the odd twip)

    // Encounters group.
    TwipsRect fraEncounters;
    TwipsRect rtbEncounters;
    int rtbRightMargin = 0;
    TwipsRect cmdECopy;
    TwipsRect cmdEPrint;
    TwipsRect cmdESave;
    TwipsRect cmdEClear;

    // Secondary group.
    TwipsRect fraSecondary;
    TwipsRect cmdSecSocialBrowse;
    TwipsRect cmdSecVegBrowse;
    TwipsRect cmdSecWaterBrowse;
    TwipsRect cmdSecTerrainBrowse;
    TwipsRect lblSecSocial;
    TwipsRect lblSecVeg;
    TwipsRect lblSecWater;
    TwipsRect lblSecTerrain;
    TwipsRect cmbSecWeather;

    // Main group.
    TwipsRect fraMainChart;
    TwipsRect cmdMainBrowse;
    TwipsRect lblMainChart;
    TwipsRect lblMainHours;
    TwipsRect cmbMainHours;
};

// The layout for an outer size of w x h twips; a size below 4815 x 5100 lays out as that
// minimum.
WindowLayout layoutForOuterSize(int outerWidth, int outerHeight);

// The same for a client area of the given size: the outer size is the client area plus the
// designed frame (120 x 405 twips), whatever frame the window manager draws.
WindowLayout layoutForClientSize(int clientWidth, int clientHeight);

}  // namespace olvar
