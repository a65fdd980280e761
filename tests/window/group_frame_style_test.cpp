// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <cstdlib>

#include "window/style/group_frame_style.h"

namespace olvar {
namespace {

QImage grabGroupBox(QStyle* style, const QString& title) {
    QGroupBox box(title);
    box.setStyle(style);
    box.resize(200, 100);
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawn frame stands where Fusion's picture does and looks the same to within a shade, with
// and without a title.
TEST(GroupFrameStyle, DrawsTheFrameAsFusionDoes) {
    for (const QString& title : {QStringLiteral("Main Chart"), QString()}) {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        ASSERT_NE(fusion, nullptr);
        const QImage expected = grabGroupBox(fusion.get(), title);
        GroupFrameStyle drawn(QStyleFactory::create(QStringLiteral("fusion")));
        const QImage actual = grabGroupBox(&drawn, title);
        ASSERT_EQ(actual.size(), expected.size());
        int different = 0;
        int frameLine = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const int delta = std::abs(qGray(actual.pixel(x, y)) - qGray(expected.pixel(x, y)));
                if (delta > 8) ++different;
                if (qGray(actual.pixel(x, y)) < qGray(actual.pixel(100, 60)) - 12) ++frameLine;
            }
        EXPECT_LT(different, expected.width() * expected.height() / 100) << title.toStdString();
        // The line is there: about the rectangle's perimeter in dark pixels, beside the title.
        EXPECT_GT(frameLine, 400) << title.toStdString();
    }
}

// Other styles draw their own frame.
TEST(GroupFrameStyle, LeavesOtherStylesAlone) {
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    ASSERT_NE(windows, nullptr);
    const QImage expected = grabGroupBox(windows.get(), QStringLiteral("Dice"));
    GroupFrameStyle proxy(QStyleFactory::create(QStringLiteral("windows")));
    EXPECT_EQ(grabGroupBox(&proxy, QStringLiteral("Dice")), expected);
}

}  // namespace
}  // namespace olvar
