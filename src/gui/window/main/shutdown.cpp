// SPDX-License-Identifier: MIT
// Shutdown: when the window closes, its placement, the user's choices and the paths of the
// loaded main and secondary charts go back to the settings store.

#include <QCloseEvent>

#include "common/numbers.h"
#include "common/twips.h"
#include "session/session.h"
#include "window/layout/control_geometry.h"
#include "window/main/main_window.h"
#include "window/panels/secondary_charts_panel.h"
#include "window/settings/saved_state.h"

namespace olvar {

void EncountersWindow::saveSettings() {
    Platform& store = platform_;
    const auto twips = [](int pixels) { return numberText(pixelsToTwips(pixels)); };

    store.writeSetting(settings::kWindow, settings::kLeft, twips(x()));
    store.writeSetting(settings::kWindow, settings::kTop, twips(y()));
    // The outer size is the client area and the designed frame, as the layout counts it.
    const Qt::WindowStates state = windowState();
    const bool minimized = state.testFlag(Qt::WindowMinimized);
    const bool maximized = state.testFlag(Qt::WindowMaximized);
    if (!minimized && !maximized) {
        store.writeSetting(
            settings::kWindow, settings::kHeight,
            numberText(pixelsToTwips(height() - chromeHeight()) + kFrameExtraHeight));
        store.writeSetting(settings::kWindow, settings::kWidth,
                           numberText(pixelsToTwips(width()) + kFrameExtraWidth));
    }
    const int stored = minimized   ? settings::kStateMinimized
                       : maximized ? settings::kStateMaximized
                                   : settings::kStateNormal;
    store.writeSetting(settings::kWindow, settings::kWindowState, numberText(stored));

    store.writeSetting(settings::kStartup, settings::kLastDieSize, diceBar().dieSizeText());
    store.writeSetting(settings::kStartup, settings::kLastDieCount,
                       numberText(diceBar().lastDieCount()));

    store.writeSetting(settings::kStartup, settings::kSeason,
                       secondary_->seasonName().toStdString());
    store.writeSetting(settings::kStartup, settings::kMainHours, hoursText());
    store.writeSetting(settings::kStartup, settings::kStillMoving, isStill() ? "still" : "moving");

    // An empty slot leaves its remembered path alone.
    for (const settings::ChartKey& chart : settings::kChartKeys) {
        const ChartRecord& record = store_.charts[chart.slot];
        if (!record.rows.empty()) store.writeSetting(settings::kFiles, chart.key, record.fileName);
    }
}

// Only a window that finished its startup saves: one whose startup ended in the user quitting
// leaves the store as it found it.
void EncountersWindow::closeEvent(QCloseEvent* event) {
    if (startedUp_) {
        saveSettings();
        // Told now rather than lost: the next start would come back as this one began.
        const std::string failure = platform_.settingsWriteFailure();
        if (!failure.empty()) platform_.showMessage(failure);
    }
    QWidget::closeEvent(event);
}

}  // namespace olvar
