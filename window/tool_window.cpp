// SPDX-License-Identifier: MIT
#include "window/tool_window.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace olvar {

namespace {

constexpr int kGap = 8;

// Watches a tool window and moves it beside its parent's window on the first show only, so a
// position the user gives it later survives hiding and showing. The tool owns this object as its
// parent.
class PlaceOnFirstShow : public QObject {
  public:
    explicit PlaceOnFirstShow(QWidget* tool) : QObject(tool), tool_(tool) {
        tool->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tool_ && event->type() == QEvent::Show && !placed_) {
            placed_ = true;
            place();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void place() {
        const QWidget* owner = tool_->parentWidget() ? tool_->parentWidget()->window() : nullptr;
        // placed_ is already set here, so a later show does not try again.
        if (owner == nullptr) return;
        const QRect main = owner->frameGeometry();
        const QScreen* screen = owner->screen();
        if (screen == nullptr) return;
        const QRect area = screen->availableGeometry();
        const QSize frame = tool_->frameGeometry().size().expandedTo(tool_->size());
        QPoint at(main.right() + 1 + kGap, main.top());
        // QRect::right() is the last pixel inside, hence the + 1. With the main window at 100 and
        // 800 wide, x is 908; a 300 wide tool would end at 1208. On a 1200 wide area starting at 0
        // that is too far, the left side gives -208, so x becomes 900.
        if (at.x() + frame.width() > area.right() + 1) {
            const int left = main.left() - kGap - frame.width();
            at.setX(left >= area.left() ? left : area.right() + 1 - frame.width());
        }
        at.setX(std::max(area.left(), at.x()));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a tool taller than the area sits at its top.
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - frame.height())));
        tool_->move(at);
    }

    QWidget* tool_;
    bool placed_ = false;
};

}  // namespace

QPushButton* addCloseControls(QWidget* tool) {
    auto* close = new QPushButton(QObject::tr("Close"), tool);
    close->setObjectName(QStringLiteral("cmdToolClose"));
    // Otherwise Enter could press Close when the tool is a QDialog.
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, tool, &QWidget::close);
    auto* keys = new QAction(tool);
    keys->setObjectName(QStringLiteral("actToolClose"));
    keys->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    keys->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(keys, &QAction::triggered, tool, &QWidget::close);
    tool->addAction(keys);
    return close;
}

// Call this before the tool is first shown.
void placeBesideParent(QWidget* tool) {
    new PlaceOnFirstShow(tool);
}

}  // namespace olvar
