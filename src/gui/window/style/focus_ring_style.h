// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace olvar {

// The desktop's style with a focus ring that can be seen: a button with the keyboard focus gets
// a ring in the palette's highlight colour inside its edge, the default button as much as any
// other, and the default button has no frame of its own that could pass for a ring. An option
// button shows a ring round its caption whenever it has the focus, also when its mnemonic gave it.
// The extension button of a menu bar too narrow for its menus shows a drawn chevron: the style's
// own is a picture file, and reading one loads every image-format plugin when the bar is built.
class FocusRingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace olvar
