#pragma once

#include <QProxyStyle>

namespace olvar {

// Fusion draws the frame of a group box from a picture, and reading that picture makes Qt load
// every image-format plugin before the window's first paint. This style draws the same rounded
// frame with the painter instead; every other element, and every style but Fusion, is left to
// the style underneath.
class GroupFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace olvar
