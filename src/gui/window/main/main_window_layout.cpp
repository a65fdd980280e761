// SPDX-License-Identifier: MIT
#include <QResizeEvent>

#include "common/twips.h"
#include "window/layout/layout_rule.h"
#include "window/main/main_window.h"
#include "window/main/window_menus.h"
#include "window/panels/dice_bar_panel.h"
#include "window/panels/encounters_panel.h"
#include "window/panels/main_chart_panel.h"
#include "window/panels/secondary_charts_panel.h"

#include <QMenuBar>

namespace olvar {

// The groups follow the client area under the menu bar: the encounters group takes all the
// extra width and height, the two chart groups share the extra width, the secondary group taking
// the odd twip.
void EncountersWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    relayOut();
}

// The status bar, while shown, stands under the client area at its own height.
void EncountersWindow::relayOut() {
    const int top = menuBarHeight();
    const int bottom = chromeHeight() - top;
    menus_->menuBar()->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), height() - top - bottom);
    if (bottom > 0) statusBar_->setGeometry(0, height() - bottom, width(), bottom);
    applyLayout(
        layoutForClientSize(pixelsToTwips(client_->width()), pixelsToTwips(client_->height())));
}

void EncountersWindow::applyLayout(const WindowLayout& layout) {
    encounters_->applyLayout(layout);
    secondary_->applyLayout(layout);
    mainChart_->applyLayout(layout);
}

}  // namespace olvar
