// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include "common/twips.h"
#include "window/layout/control_geometry.h"

namespace olvar {

// The pixel rectangle of a twips rectangle. Both edges are converted, so that controls whose
// edges meet or align in twips meet or align on screen too.
inline QRect pixelRect(const TwipsRect& rect) {
    const int left = twipsToPixels(rect.left);
    const int top = twipsToPixels(rect.top);
    return {left, top, twipsToPixels(rect.right()) - left,
            twipsToPixels(rect.top + rect.height) - top};
}

// The twips rectangle of a pixel rectangle (a screen's area, a window's place).
inline TwipsRect twipsRect(const QRect& pixels) {
    return {pixelsToTwips(pixels.left()), pixelsToTwips(pixels.top()),
            pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height())};
}

}  // namespace olvar
