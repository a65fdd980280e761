// SPDX-License-Identifier: MIT
#pragma once

// Every place and size of the window is designed in twips: 1440 to the logical inch, so 15 to a
// device-independent pixel at 96 dpi. This is the one place that converts them.
namespace olvar {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace olvar
