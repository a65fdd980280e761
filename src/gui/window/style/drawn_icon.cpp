// SPDX-License-Identifier: MIT
#include "window/style/drawn_icon.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace olvar {

namespace {

QPixmap drawn(int side, const IconPainter& paint) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, side);
    return pixmap;
}

// Paints the picture at a side only when a size is first asked that shows it. Every answer is
// the one an icon holding the picture painted at every side gives: the side is the one Qt's
// icon would take (the smaller of two that both cover the size asked, else the larger), and the
// pixmap is made from it by an icon holding that side alone, so that its scaling, its disabled
// and selected forms and its caching stay Qt's own.
class DrawnIconEngine : public QIconEngine {
  public:
    DrawnIconEngine(std::vector<int> sides, IconPainter paint)
        : sides_(std::move(sides)), paint_(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio =
            device != nullptr ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (sides_.empty()) return {};
        QSize actual(sideFor(size), sideFor(size));
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (sides_.empty()) return {};
        return paintedAt(sideFor(size)).pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const int side : sides_) sizes.append(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return sides_.empty(); }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

  private:
    int sideFor(const QSize& size) const {
        const qint64 asked = qint64{size.width()} * size.height();
        int best = sides_.front();
        for (std::size_t i = 1; i < sides_.size(); ++i) {
            const qint64 a = qint64{sides_[i]} * sides_[i];
            const qint64 b = qint64{best} * best;
            const bool bothCover = std::min(a, b) >= asked;
            if ((bothCover && a <= b) || (!bothCover && a >= b)) best = sides_[i];
        }
        return best;
    }

    const QIcon& paintedAt(int side) {
        auto found = painted_.find(side);
        if (found == painted_.end()) {
            QIcon icon;
            icon.addPixmap(drawn(side, paint_));
            found = painted_.emplace(side, std::move(icon)).first;
        }
        return found->second;
    }

    std::vector<int> sides_;
    IconPainter paint_;
    std::map<int, QIcon> painted_;
};

}  // namespace

QIcon drawnIcon(std::initializer_list<int> sides, const IconPainter& paint) {
    return QIcon(new DrawnIconEngine(sides, paint));
}

}  // namespace olvar
