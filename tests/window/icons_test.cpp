// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "window/style/app_icon.h"
#include "window/style/folder_icon.h"

namespace olvar {
namespace {

// Opaque pixels inside the picture, transparent ones in its corners.
void expectDrawnPicture(const QImage& image) {
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(w - 1, 0)), 0);
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++opaque;
    EXPECT_GT(opaque, w * h / 4);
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

}  // namespace
}  // namespace olvar
