// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

#include "window/style/app_icon.h"
#include "window/style/drawn_icon.h"
#include "window/style/focus_ring_style.h"
#include "window/style/folder_icon.h"

namespace olvar {
namespace {

// Opaque pixels inside the picture, transparent ones in its corners.
void expectDrawnPicture(const QImage& image) {
    // A fatal assertion leaves only this helper, so a null image skips the pixel reads below while
    // the calling test goes on.
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    // Alpha has to be exactly 0 here, so even a faint trace of antialiasing in an upper corner
    // fails.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(w - 1, 0)), 0);
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++opaque;
    // Only fully opaque pixels are counted, not softened edges. The division is an integer one: at
    // 13 by 13 the bound is 169 / 4 = 42, so 43 opaque pixels are needed.
    EXPECT_GT(opaque, w * h / 4);
}

// A drawn icon paints a side only when a size that shows it is asked for, once, and answers every
// size, mode, state and pixel ratio with the pixels an icon holding every side painted at once
// gives.
TEST(DrawnIcon, PaintsASideWhenFirstShownAndAnswersAsTheWholeIcon) {
    // Both the icon under test and the reference icon draw with this, so a difference between them
    // comes from the icon and not from the drawing. The geometry scales with the side: the pen is
    // 1.3 wide at 13 and 4 wide at 40.
    const auto draw = [](QPainter& painter, double side) {
        painter.setPen(QPen(Qt::darkBlue, side / 10.0));
        painter.setBrush(QColor(200, 120, 40));
        painter.drawEllipse(QRectF(side * 0.1, side * 0.2, side * 0.8, side * 0.6));
        painter.drawLine(QPointF(0, side), QPointF(side, 0));
    };
    // Records the sides in the order they are painted. The callback refers to this list and to
    // draw, so both are declared before the icon and outlive it.
    std::vector<double> painted;
    const IconPainter paint = [&](QPainter& painter, double side) {
        painted.push_back(side);
        draw(painter, side);
    };
    const QIcon icon = drawnIcon({13, 26, 40}, paint);
    EXPECT_TRUE(painted.empty());
    EXPECT_FALSE(icon.isNull());
    const QList<QSize> sides{QSize(13, 13), QSize(26, 26), QSize(40, 40)};
    EXPECT_EQ(icon.availableSizes(), sides);
    EXPECT_TRUE(painted.empty());
    // A request between two sides is met exactly, since 26 can be scaled down to 20. One beyond
    // the largest side stops at 40, as an icon is not scaled up. Neither answer may cost a
    // painting.
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(icon.actualSize(QSize(64, 50)), QSize(40, 40));
    EXPECT_TRUE(painted.empty());

    // The returned pixmap is dropped: the call is made for the painting it sets off, which must be
    // of side 13 alone.
    icon.pixmap(QSize(13, 13));
    EXPECT_EQ(painted, std::vector<double>{13});
    icon.pixmap(QSize(13, 13), 1.0, QIcon::Disabled);
    EXPECT_EQ(painted, std::vector<double>{13});  // the side painted once serves every mode

    // The reference holds all three sides from the start. Each pixmap is cleared first because a
    // new one has undefined contents, and its painter is ended before the pixmap is handed over.
    QIcon whole;
    for (const int side : {13, 26, 40}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, side);
        painter.end();
        whole.addPixmap(pixmap);
    }
    // The sizes lie below, on, between and above the painted sides. At ratio 2.0 a request for 13
    // needs 26 device pixels and one for 20 needs 40, so the ratio also changes which side serves.
    for (const int asked : {8, 13, 14, 20, 26, 27, 40, 64})
        for (const qreal ratio : {1.0, 2.0})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    const QPixmap lazy = icon.pixmap(QSize(asked, asked), ratio, mode, state);
                    const QPixmap eager = whole.pixmap(QSize(asked, asked), ratio, mode, state);
                    EXPECT_EQ(lazy.toImage(), eager.toImage())
                        << asked << " at " << ratio << ", mode " << mode << ", state " << state;
                    EXPECT_EQ(lazy.devicePixelRatio(), eager.devicePixelRatio());
                    // The request is not square, so either dimension can be the limit: the width
                    // for 8 by 30, the height for 64 by 30.
                    EXPECT_EQ(icon.actualSize(QSize(asked, 30), mode, state),
                              whole.actualSize(QSize(asked, 30), mode, state));
                }
    // The set shows that each side was painted, and the count of three that none was painted
    // twice, the first painting of 13 above included.
    EXPECT_EQ(std::set<double>(painted.begin(), painted.end()), (std::set<double>{13, 26, 40}));
    EXPECT_EQ(painted.size(), 3u);
}

TEST(FolderIcon, IsDrawnAtItsSizeAndTwiceThat) {
    const QIcon icon = folderIcon(13);
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(13, 13)));
    EXPECT_TRUE(sizes.contains(QSize(26, 26)));
    for (const QSize& size : sizes) expectDrawnPicture(icon.pixmap(size).toImage());
}

TEST(AppIcon, IsDrawnAtTheUsualIconSizes) {
    const QIcon icon = appIcon();
    for (const int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.width(), side);
        expectDrawnPicture(image);
    }
}

// The pixels drawn, how many of them are in the given colour, and how many differ from another
// image's.
int inked(const QImage& image) {
    // Pixels at most half opaque are left out, so soft edges do not count as ink.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) ++count;
    return count;
}

int inkedIn(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The colour has to match exactly, but the alpha needs only to exceed 128, so a partly
            // covered edge pixel can still count as the given colour.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 128 && pixel.red() == colour.red() &&
                pixel.green() == colour.green() && pixel.blue() == colour.blue())
                ++count;
        }
    return count;
}

// Only alpha is compared, so a change of colour alone goes unnoticed. The loops run over the first
// image, so the second must be at least as large.
int differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64) ++count;
    return count;
}

// The extension button of a menu bar too narrow for its menus shows a chevron drawn in the
// palette's button text colour, so that it reads on a dark palette too, pointing the way the bar
// runs on.
TEST(ExtensionIcon, IsDrawnInTheButtonTextColourAlongTheBar) {
    FocusRingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor ink(200, 30, 40);
    // The direction and the colour reach the style through the option alone. The colour is set for
    // all colour groups, and the result is converted to one format so that the pictures compare
    // alike.
    const auto drawn = [&](QStyle::StandardPixmap which, Qt::LayoutDirection direction) {
        QStyleOption option;
        option.direction = direction;
        option.palette.setColor(QPalette::ButtonText, ink);
        return style.standardIcon(which, &option)
            .pixmap(16, 16)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage right = drawn(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight);
    const QImage left = drawn(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft);
    const QImage down = drawn(QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight);
    for (const QImage* image : {&right, &left, &down}) {
        ASSERT_EQ(image->width(), 16);
        EXPECT_GT(inked(*image), 8);
        // Half is rounded down: with 21 inked pixels, at least 11 must have the exact ink colour.
        EXPECT_GT(inkedIn(*image, ink), inked(*image) / 2);
    }
    // Up to four pixels may differ through antialiasing. The two checks after it show that the
    // pictures really differ by direction, so the match is not that of a symmetric shape with
    // itself.
    EXPECT_LE(differing(right.mirrored(true, false), left), 4);
    EXPECT_GT(differing(right, left), 8);
    EXPECT_GT(differing(right, down), 8);
}

}  // namespace
}  // namespace olvar
