// SPDX-License-Identifier: MIT
#include "window/style/group_frame_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace olvar {

namespace {

// The gap Fusion leaves between the title and the frame line.
constexpr int kGroupBoxTopMargin = 4;

// The corners of the picture are kept, its edges and inside stretched over the frame.
constexpr int kPictureSide = 16;
constexpr int kPictureMargin = 6;

}  // namespace

// A shade over the inside, a faint dark line with rounded corners and a fainter one inside it.
QPixmap GroupFrameStyle::drawPicture() {
    QPixmap picture(kPictureSide, kPictureSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRectF frame(0, 0, kPictureSide, kPictureSide);
    painter.fillRect(frame.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 3));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(0, 0, 0, 26));
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    painter.setPen(QColor(0, 0, 0, 8));
    painter.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), 1.0, 1.0);
    return picture;
}

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts its picture: below the title, one pixel in from the left.
    int topMargin = kGroupBoxTopMargin;
    const auto* group = qobject_cast<const QGroupBox*>(widget);
    if (!group || group->isCheckable() || !group->title().isEmpty())
        topMargin +=
            std::max(pixelMetric(PM_IndicatorHeight, option, widget), option->fontMetrics.height());
    if (picture_.isNull()) picture_ = drawPicture();
    qDrawBorderPixmap(painter, option->rect.adjusted(1, topMargin, 0, 0),
                      QMargins(kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin),
                      picture_);
}

}  // namespace olvar
