// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "window/layout/placement.h"

namespace olvar {
namespace {

// Checks where a window is put on the screens, with rectangles in twips at 15 to the pixel. One
// function centres a size on an area; the other takes a stored rectangle, the list of screens and
// the primary one. It keeps a window that can still be reached, centres a lost one on the primary
// screen, and cuts one larger than its screen down to fit. Two tables cover these outcomes, and
// single tests cover an empty screen list and huge numbers.
constexpr TwipsRect kPrimary{0, 0, 28800, 16200};          // 1920 x 1080 pixels
constexpr TwipsRect kRightScreen{28800, 0, 19200, 16200};  // a second monitor to its right

TEST(Placement, CentresOnTheScreenArea) {
    // Half of the free space goes before the window, rounded down: (28800 - 4815) / 2 = 11992 and
    // (16200 - 5100) / 2 = 5550. The second check adds the area's own left and top.
    EXPECT_EQ(centredOn(kPrimary, 4815, 5100), (TwipsRect{11992, 5550, 4815, 5100}));
    EXPECT_EQ(centredOn(TwipsRect{28800, 300, 19200, 16200}, 4815, 5100),
              (TwipsRect{28800 + 7192, 300 + 5550, 4815, 5100}));
}

TEST(Placement, AWindowLargerThanTheScreenKeepsItsCaptionOnIt) {
    // Centring alone would give a negative left and top, (4000 - 4815) / 2, and push the caption
    // off the area; both stop at the area's corner.
    EXPECT_EQ(centredOn(TwipsRect{0, 0, 4000, 4000}, 4815, 5100), (TwipsRect{0, 0, 4815, 5100}));
}

// staysPut tells the two outcomes apart: the rectangle comes back unchanged, or it is centred on
// the primary screen with its size kept.
struct PlacementCase {
    const char* name;
    TwipsRect window;
    bool staysPut;
};

class PlaceOnScreens : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceOnScreens, KeepsAReachableWindowAndBringsBackALostOne) {
    const std::vector<TwipsRect> screens{kPrimary, kRightScreen};
    const PlacementCase& c = GetParam();
    const TwipsRect placed = placeOnScreens(c.window, screens, kPrimary);
    if (c.staysPut) {
        EXPECT_EQ(placed, c.window);
    } else {
        EXPECT_EQ(placed, centredOn(kPrimary, c.window.width, c.window.height));
    }
}

// What counts is the part of the caption on a screen. At left -4200 a strip of 615 twips, 41
// pixels, still shows and the window stays; at -4500 it is 315 twips, 21 pixels, and the window is
// brought back. At top -405 most of the window shows, but its caption does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnScreens,
    ::testing::Values(
        PlacementCase{"OnThePrimary", {1500, 1500, 4815, 5100}, true},
        PlacementCase{"OnTheSecondScreen", {36000, 3000, 4815, 5100}, true},
        PlacementCase{"AcrossBothScreens", {26000, 3000, 6000, 5100}, true},
        PlacementCase{
            "MostlyOffTheLeftEdgeWithItsCaptionEndShowing", {-4200, 3000, 4815, 5100}, true},
        PlacementCase{"WhereARemovedThirdMonitorWas", {52000, 3000, 4815, 5100}, false},
        PlacementCase{"FarAboveTheScreens", {1500, -90000, 4815, 5100}, false},
        PlacementCase{"CaptionJustAboveTheTopEdge", {1500, -405, 4815, 5100}, false},
        PlacementCase{"OnlyAStripNarrowerThan30PixelsShowing", {-4500, 3000, 4815, 5100}, false},
        PlacementCase{"MinimizedFarAway", {-48000, -48000, 4815, 5100}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, WithNoScreensTheWindowStaysAsItIs) {
    const TwipsRect window{-90000, 5, 4815, 5100};
    EXPECT_EQ(placeOnScreens(window, {}, TwipsRect{}), window);
}

TEST(Placement, HugeStoredValuesDoNotOverflow) {
    const std::vector<TwipsRect> screens{kPrimary};
    // The value is 2 to the power of 26, so a product of two sides would not fit into 32 bits. The
    // window lies off the screen and is too large, so it ends up with exactly the primary area.
    const TwipsRect window{67108864, 67108864, 67108864, 67108864};
    EXPECT_EQ(placeOnScreens(window, screens, kPrimary), kPrimary);
}

struct FitCase {
    const char* name;
    TwipsRect window;
    TwipsRect placed;
};

class FitToScreen : public ::testing::TestWithParam<FitCase> {};

// A size larger than the screen's area comes back fitted to it, the whole window on screen.
TEST_P(FitToScreen, ALargerWindowIsFittedAndWhollyOnItsScreen) {
    const std::vector<TwipsRect> screens{kPrimary, kRightScreen};
    EXPECT_EQ(placeOnScreens(GetParam().window, screens, kPrimary), GetParam().placed);
}

// A side that is too long is cut to the screen and starts at its edge, while the other side keeps
// its place: 491625 wide at left 1500 becomes 28800 at left 0, with the top still 1500. A window
// that is lost as well is cut first and then centred, which gives the top of 5550.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToScreen,
    ::testing::Values(
        FitCase{"TooWideOnThePrimary", {1500, 1500, 491625, 5100}, {0, 1500, 28800, 5100}},
        FitCase{"TooTallNearTheBottom", {1500, 9000, 4815, 30000}, {1500, 0, 4815, 16200}},
        FitCase{"TooLargeEverywayOnTheSecondScreen",
                {30000, 300, 60000, 60000},
                {28800, 0, 19200, 16200}},
        FitCase{"DamagedPlaceAndSize", {-29940, 300, 491625, 491625}, {0, 0, 28800, 16200}},
        FitCase{"LostAndTooLarge", {-90000, -90000, 40000, 5100}, {0, 5550, 28800, 5100}},
        FitCase{"FitsExactly", {0, 0, 28800, 16200}, {0, 0, 28800, 16200}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar
