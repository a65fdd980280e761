#include "window/group_frame_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace olvar {

namespace {

// The gap Fusion leaves between the title and the frame line.
constexpr int kGroupBoxTopMargin = 4;

}  // namespace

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
    const QRectF frame = QRectF(option->rect.adjusted(1, topMargin, 0, 0));

    // The picture itself: a shade over the inside, a faint dark line with rounded corners and a
    // fainter one inside it. Only the lines are smoothed: a smoothed fill of the whole frame
    // would cost more than the rest of the group box.
    painter->save();
    painter->fillRect(frame.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 3));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(0, 0, 0, 26));
    painter->drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    painter->setPen(QColor(0, 0, 0, 8));
    painter->drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), 1.0, 1.0);
    painter->restore();
}

}  // namespace olvar
