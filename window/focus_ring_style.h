// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace olvar {

// The desktop's style with a focus ring that can be seen: a button with the keyboard focus gets
// a ring in the palette's highlight colour inside its edge, the default button as much as any
// other, so that the ring tells the focus apart from the default button's own frame.
class FocusRingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace olvar
