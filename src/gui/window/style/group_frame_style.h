// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace olvar {

// Fusion draws the frame of a group box from a picture, and reading that picture makes Qt load
// every image-format plugin before the window's first paint. This style draws a picture of the
// same rounded frame once, and lays it out as Fusion lays out its own; every other element, and
// every style but Fusion, is left to the style underneath.
class GroupFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

  private:
    static QPixmap drawPicture();

    mutable QPixmap picture_;  // drawn at the first frame
};

}  // namespace olvar
