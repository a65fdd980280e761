// SPDX-License-Identifier: MIT
#include "window/controls/elided_label.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>

namespace olvar {

QString ElidedLabel::shownText() const {
    const int width = contentsRect().width() - 2 * std::max(0, indent());
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, width));
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // The frame and background as any label, then the cut text inside; QLabel's own paint
    // would draw the whole text.
    QFrame::paintEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    QPainter painter(this);
    const int pad = std::max(0, indent());
    const QRect area = contentsRect().adjusted(pad, 0, -pad, 0);
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

}  // namespace olvar
