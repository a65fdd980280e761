// SPDX-License-Identifier: MIT
#include "window/tools/tool_window.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace olvar {

// Gives a button and a shortcut action that both end in QWidget::close(), so each way out sends
// the same close event. Both are children of the tool window.
QPushButton* addCloseControls(QWidget* tool) {
    auto* close = new QPushButton(QObject::tr("Close"), tool);
    close->setObjectName(QStringLiteral("cmdToolClose"));
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, tool, &QWidget::close);
    auto* keys = new QAction(tool);
    keys->setObjectName(QStringLiteral("actToolClose"));
    keys->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // The keys work whichever child of the window has the focus.
    keys->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(keys, &QAction::triggered, tool, &QWidget::close);
    tool->addAction(keys);
    return close;
}

}  // namespace olvar
