// SPDX-License-Identifier: MIT
// Where a tool window stands: beside its parent the first time, where the user left it after.
#include "window/tools/tool_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/numbers.h"
#include "common/twips.h"
#include "ports/settings_store.h"
#include "window/layout/pixel_rect.h"
#include "window/layout/placement.h"
#include "window/settings/saved_state.h"

namespace olvar {

namespace {

// An event filter on the tool window does the work: at the first Show it tries restore() and falls
// back to place(), and later moves, resizes and hides go to save(). The flag placed_ separates the
// two phases. Stored values are in twips and Qt's geometry is in pixels, so restore() and save()
// convert at that border.
constexpr int kGap = 8;

class PlaceOnFirstShow : public QObject {
  public:
    // Being a child of the tool window, the filter goes when the window does. Without a section
    // the store is dropped too, so one null test in restore() and save() covers both.
    PlaceOnFirstShow(QWidget* tool, SettingsStore* settings, const char* section)
        : QObject(tool), tool_(tool), settings_(section ? settings : nullptr), section_(section) {
        tool->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != tool_) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show && !placed_) {
            if (!restore()) place();
            // Set after the placing, so that move and resize events delivered during it are not
            // saved as the user's choice.
            placed_ = true;
        } else if (placed_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide)) {
            save();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // The place kept by an earlier run, made safe for the screens attached now.
    bool restore() {
        if (settings_ == nullptr) return false;
        // All four values must be there; a place kept only in part counts as none, and place()
        // takes over.
        for (const char* key :
             {settings::kLeft, settings::kTop, settings::kWidth, settings::kHeight})
            if (settings_->readSetting(section_, key, "").empty()) return false;
        const QScreen* primaryScreen = QGuiApplication::primaryScreen();
        if (primaryScreen == nullptr) return false;
        const TwipsRect primary = twipsRect(primaryScreen->availableGeometry());
        std::vector<TwipsRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(twipsRect(screen->availableGeometry()));
        // A widget without a layout may give an invalid size hint of -1 by -1, hence the floor of
        // one pixel. A stored size below the minimum is raised to it.
        const QSize minimum = tool_->minimumSizeHint().expandedTo(QSize(1, 1));
        TwipsRect kept{storedTwips(*settings_, section_, settings::kLeft, 0),
                       storedTwips(*settings_, section_, settings::kTop, 0),
                       std::max(pixelsToTwips(minimum.width()),
                                storedTwips(*settings_, section_, settings::kWidth, 0)),
                       std::max(pixelsToTwips(minimum.height()),
                                storedTwips(*settings_, section_, settings::kHeight, 0))};
        kept = placeOnScreens(kept, screens, primary);
        tool_->move(twipsToPixels(kept.left), twipsToPixels(kept.top));
        tool_->resize(twipsToPixels(kept.width), twipsToPixels(kept.height));
        return true;
    }

    void save() {
        // A minimized or maximized window keeps its last normal place in the store.
        if (settings_ == nullptr || tool_->isMinimized() || tool_->isMaximized()) return;
        const auto twips = [](int pixels) { return numberText(pixelsToTwips(pixels)); };
        // x() and y() include the frame as move() does, width() and height() leave it out as
        // resize() does, so the window does not creep from run to run.
        settings_->writeSetting(section_, settings::kLeft, twips(tool_->x()));
        settings_->writeSetting(section_, settings::kTop, twips(tool_->y()));
        settings_->writeSetting(section_, settings::kWidth, twips(tool_->width()));
        settings_->writeSetting(section_, settings::kHeight, twips(tool_->height()));
    }

    void place() {
        const QWidget* owner = tool_->parentWidget() ? tool_->parentWidget()->window() : nullptr;
        if (owner == nullptr) return;
        const QRect main = owner->frameGeometry();
        const QScreen* screen = owner->screen();
        if (screen == nullptr) return;
        const QRect area = screen->availableGeometry();
        const QSize frame = tool_->frameGeometry().size().expandedTo(tool_->size());
        // QRect::right() is the last pixel inside, hence the + 1. A parent at 100, 800 wide, gives
        // 899 + 1 + 8 = 908. A tool 640 wide ends at 1548: it fits a screen 1920 wide, but on one
        // of 1366 the left side gives -548, so it goes to 1366 - 640 = 726.
        QPoint at(main.right() + 1 + kGap, main.top());
        if (at.x() + frame.width() > area.right() + 1) {
            const int left = main.left() - kGap - frame.width();
            at.setX(left >= area.left() ? left : area.right() + 1 - frame.width());
        }
        at.setX(std::max(area.left(), at.x()));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; a window taller than the screen starts at its top.
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - frame.height())));
        tool_->move(at);
    }

    QWidget* tool_;
    SettingsStore* settings_;
    // Only the pointer is kept, so the text must live as long as the tool window; a constant does.
    const char* section_;
    bool placed_ = false;
};

}  // namespace

void placeBesideParent(QWidget* tool, SettingsStore* settings, const char* section) {
    new PlaceOnFirstShow(tool, settings, section);
}

}  // namespace olvar
