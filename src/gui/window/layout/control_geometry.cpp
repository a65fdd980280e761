// SPDX-License-Identifier: MIT
#include "window/layout/control_geometry.h"

#include <array>

namespace olvar {

namespace {

// Holds the window's design as one constant table of control names, parent frames and twips
// rectangles, and answers lookups from it. Readers of the whole table take the span, while the
// layout rule asks by name and adjusts the copy it gets. A child's rectangle counts from its
// frame's corner, so a frame can move without its children's entries changing. The frames fill the
// design client area exactly: the encounters frame ends at 2520 + 2175 = 4695 down, the secondary
// frame at 2040 + 2655 = 4695 across.
constexpr int kButtonWidth = 375;
// Button rows stand 240 twips apart, less than this height, so neighbours overlap by 15 twips: a
// button at 240 ends at 495 while the one below starts at 480. Paired dice columns do the same
// across, 1560 + 375 = 1935 against a next left of 1920. Changing either size alone opens gaps or
// deepens the overlap.
constexpr int kRowHeight = 255;

// clang-format off
constexpr std::array kDesigns{
    // Frames.
    ControlDesign{"fraDiceBar", "", {0, 0, 4695, 855}},
    ControlDesign{"fraMainChart", "", {0, 915, 1935, 1575}},
    ControlDesign{"fraSecondary", "", {2040, 915, 2655, 1575}},
    ControlDesign{"fraEncounters", "", {0, 2520, 4695, 2175}},

    // Dice bar.
    ControlDesign{"lblDBResult", "fraDiceBar", {120, 240, 735, kRowHeight}},
    ControlDesign{"lblDBTotal", "fraDiceBar", {120, 480, 735, kRowHeight}},
    ControlDesign{"cmdDBOpen", "fraDiceBar", {960, 240, 495, kRowHeight}},
    ControlDesign{"cmdDBClear", "fraDiceBar", {960, 480, 495, kRowHeight}},
    ControlDesign{"cmdDBHiOpen", "fraDiceBar", {1560, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBPlus", "fraDiceBar", {1560, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBLoOpen", "fraDiceBar", {1920, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBMinus", "fraDiceBar", {1920, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd4", "fraDiceBar", {2400, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd12", "fraDiceBar", {2400, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd6", "fraDiceBar", {2760, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd20", "fraDiceBar", {2760, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd8", "fraDiceBar", {3120, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd30", "fraDiceBar", {3120, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBd10", "fraDiceBar", {3480, 240, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBPercent", "fraDiceBar", {3480, 480, kButtonWidth, kRowHeight}},
    ControlDesign{"cmdDBdX", "fraDiceBar", {3960, 240, 615, kRowHeight}},
    ControlDesign{"cmdDBXdY", "fraDiceBar", {3960, 480, 615, kRowHeight}},

    // Main chart.
    ControlDesign{"lblMainChart", "fraMainChart", {120, 240, 1485, kRowHeight}},
    ControlDesign{"cmdMainBrowse", "fraMainChart", {1560, 240, 255, kRowHeight}},
    ControlDesign{"optMainStillMoving1", "fraMainChart", {120, 555, 1695, kRowHeight}},
    ControlDesign{"optMainStillMoving2", "fraMainChart", {120, 780, 1695, kRowHeight}},
    ControlDesign{"cmbMainHours", "fraMainChart", {120, 1080, 1275, 315}},
    ControlDesign{"lblMainHours", "fraMainChart", {1320, 1110, 495, kRowHeight}},

    // Secondary charts: roll buttons, name labels and folder buttons row by row.
    ControlDesign{"cmdSecSocial", "fraSecondary", {120, 240, 855, kRowHeight}},
    ControlDesign{"lblSecSocial", "fraSecondary", {1080, 240, 1245, kRowHeight}},
    ControlDesign{"cmdSecSocialBrowse", "fraSecondary", {2280, 240, 255, kRowHeight}},
    ControlDesign{"cmdSecVeg", "fraSecondary", {120, 480, 855, kRowHeight}},
    ControlDesign{"lblSecVeg", "fraSecondary", {1080, 480, 1245, kRowHeight}},
    ControlDesign{"cmdSecVegBrowse", "fraSecondary", {2280, 480, 255, kRowHeight}},
    ControlDesign{"cmdSecWater", "fraSecondary", {120, 720, 855, kRowHeight}},
    ControlDesign{"lblSecWater", "fraSecondary", {1080, 720, 1245, kRowHeight}},
    ControlDesign{"cmdSecWaterBrowse", "fraSecondary", {2280, 720, 255, kRowHeight}},
    ControlDesign{"cmdSecTerrain", "fraSecondary", {120, 960, 855, kRowHeight}},
    ControlDesign{"lblSecTerrain", "fraSecondary", {1080, 960, 1245, kRowHeight}},
    ControlDesign{"cmdSecTerrainBrowse", "fraSecondary", {2280, 960, 255, kRowHeight}},
    ControlDesign{"cmdSecWeather", "fraSecondary", {120, 1200, 855, kRowHeight}},
    ControlDesign{"cmbSecWeather", "fraSecondary", {1080, 1200, 1485, 315}},

    // Encounters.
    ControlDesign{"cmdEGenerate", "fraEncounters", {120, 240, 1455, kRowHeight}},
    ControlDesign{"cmdECopy", "fraEncounters", {1800, 240, 615, kRowHeight}},
    ControlDesign{"cmdEPrint", "fraEncounters", {2520, 240, 615, kRowHeight}},
    ControlDesign{"cmdESave", "fraEncounters", {3240, 240, 615, kRowHeight}},
    ControlDesign{"cmdEClear", "fraEncounters", {3960, 240, 615, kRowHeight}},
    ControlDesign{"rtbEncounters", "fraEncounters", {120, 600, 4455, 1455}},
};
// clang-format on

}  // namespace

// The span views the constant table itself, which lives as long as the program, so a caller may
// keep it without copying.
std::span<const ControlDesign> controlDesigns() {
    return kDesigns;
}

// Compares names exactly, case included, and returns a copy, so a caller can change it without
// altering the table. For example "lblMainHours" gives left 1320, top 1110, width 495 and height
// 255.
TwipsRect designRect(std::string_view name) {
    for (const ControlDesign& design : kDesigns)
        if (design.name == name) return design.rect;
    // No error is raised here: a misspelt name just yields a rectangle of no size at 0, 0.
    return {};
}

}  // namespace olvar
