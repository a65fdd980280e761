// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "window/layout/control_geometry.h"

namespace olvar {

// The window's outer rectangle centred on a screen area. A window larger than the area keeps its
// top left corner on it, so that its caption can still be reached.
TwipsRect centredOn(const TwipsRect& screen, int outerWidth, int outerHeight);

// Whether the user can still reach the window: its caption band (the top 405 twips, or the whole
// window when it is lower) shows at least 450 twips across and 150 down on one of the screens.
bool reachableOnScreens(const TwipsRect& window, std::span<const TwipsRect> screens);

// A remembered placement made safe for the screens attached now: a window that is reachable on
// one of them keeps its place; one that is not (its monitor has been removed, or the place was
// damaged) is centred on the primary screen at the same size. A window larger than the screen's
// area it is then on is fitted to that area and lies wholly on it, counting extraHeight (the menu
// bar, which the stored height leaves out) as part of it. With no screens at all the window stays
// as it is.
TwipsRect placeOnScreens(const TwipsRect& window, std::span<const TwipsRect> screens,
                         const TwipsRect& primary, int extraHeight = 0);

}  // namespace olvar
