// SPDX-License-Identifier: MIT
#include "window/tools/session_log/session_log_tool.h"

#include <QEvent>
#include <QTimer>

#include <QAction>

#include "output/document_limit.h"
#include "platform/questions.h"
#include "ports/settings_store.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"
#include "window/tools/session_log/history_panel.h"
#include "window/tools/session_log/session_log_window.h"

namespace olvar {

// Ties the session log to the main window: opens the log late, builds the log window and the
// history panel on first use, and carries signals between them. The actionHistory action is the
// switch for the panel: toggling it stores the setting and shows or hides the panel, and closing
// the panel unticks it, which runs the same handler. The source given to the window holds this, so
// the destructor withdraws it while the window still exists.
SessionLogTool::SessionLogTool(EncountersWindow& window, SessionLogDesktop desktop, Open open)
    : window_(window), desktop_(desktop), open_(std::move(open)) {
    window_.setSessionLogSource([this] { return log(); });
    window_.installEventFilter(this);
    if (auto* history = window_.findChild<QAction*>(QStringLiteral("actionHistory"))) {
        connect(history, &QAction::toggled, this, [this](bool shown) {
            // The program's quitting closes the panel after the window: it stays remembered.
            if (shown || window_.isVisible())
                desktop_.settings.writeSetting(settings::kWindow, settings::kHistoryShown,
                                               shown ? "1" : "0");
            if (shown) {
                // Refreshed before it shows, since changes of the log are not followed while the
                // panel is hidden.
                historyPanel().refresh();
                historyPanel().show();
                historyPanel().raise();
            } else if (historyPanel_ != nullptr) {
                // Also reached when the panel was closed by the user, through the unticked action.
                // A panel not built yet is not built just to be hidden.
                historyPanel_->hide();
            }
        });
        // Shown again in the next run once the window is up.
        if (desktop_.settings.readSetting(settings::kWindow, settings::kHistoryShown, "0") == "1")
            QTimer::singleShot(0, history, [history] { history->setChecked(true); });
    }
}

SessionLogTool::~SessionLogTool() {
    window_.setSessionLogSource({});
}

bool SessionLogTool::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        // Makes this a one-time step: later paints no longer pass through here. The paint itself
        // still reaches the window, as the base filter returns false.
        window_.removeEventFilter(this);
        // Once the frame is on the screen.
        QTimer::singleShot(0, this, [this] { log(); });
    }
    return QObject::eventFilter(watched, event);
}

log::SessionLog* SessionLogTool::log() {
    if (!tried_) {
        // Set first because the message below can let other events run; a call to log() from one
        // of them then returns at once instead of opening the log again.
        tried_ = true;
        opened_ = open_();
        if (!opened_.notice.empty()) desktop_.questions.showMessage(opened_.notice);
    }
    return opened_.log.get();
}

SessionLogWindow& SessionLogTool::logWindow() {
    if (logWindow_ == nullptr) {
        logWindow_ = new SessionLogWindow(log(), desktop_, &window_);
        // This pointer is both captured and used as the receiver, so the connection ends with the
        // log window.
        SessionLogWindow* shown = logWindow_;
        connect(&window_, &EncountersWindow::sessionLogChanged, shown, [shown] {
            if (shown->isVisible()) shown->refresh();
        });
        connect(shown, &SessionLogWindow::showInResultView, this,
                [this](const QString&, qint64 id) { showEntry(id); });
        // Pins and notes set there show in the main window's menu and in the history.
        connect(shown, &SessionLogWindow::marksChanged, this, [this] {
            window_.sessionLogMarksChanged();
            if (historyPanel_ != nullptr && historyPanel_->isVisible()) historyPanel_->refresh();
        });
    }
    return *logWindow_;
}

HistoryPanel& SessionLogTool::historyPanel() {
    if (historyPanel_ == nullptr) {
        // The main window is the parent and deletes the panel. log() may open the log here, and a
        // null result is accepted by the panel.
        historyPanel_ = new HistoryPanel(log(), desktop_.settings, &window_);
        HistoryPanel* panel = historyPanel_;
        connect(&window_, &EncountersWindow::sessionLogChanged, panel, [panel] {
            if (panel->isVisible()) panel->refresh();
        });
        connect(panel, &HistoryPanel::showEntry, this, &SessionLogTool::showEntry);
        // Unticking makes the action emit toggled, and the constructor's handler then stores "0"
        // if the main window is still visible.
        connect(panel, &HistoryPanel::closed, this, [this] {
            if (auto* history = window_.findChild<QAction*>(QStringLiteral("actionHistory")))
                history->setChecked(false);
        });
    }
    return *historyPanel_;
}

// Entries chosen in the log window and in the history panel both arrive here. The size is checked
// before the entry is loaded, and an id no longer in the log yields an empty result and shows
// nothing.
void SessionLogTool::showEntry(qint64 id) {
    log::SessionLog* opened = log();
    if (opened == nullptr) return;
    try {
        // What the view could not lay out is not shown; the log window's Show says the same.
        if (opened->documentBytes({id}) > static_cast<std::int64_t>(kMaxDocumentBytes)) {
            desktop_.questions.showMessage(std::string("The entry holds more than the ") +
                                           kMaxDocumentText + " the result view shows.");
            return;
        }
        const std::vector<log::LogEntry> found = opened->entries(std::vector<std::int64_t>{id});
        if (!found.empty()) window_.showLoggedEntry(found.front());
    } catch (const std::exception& error) {
        desktop_.questions.showMessage(std::string("The session log could not be read: ") +
                                       error.what());
    }
}

}  // namespace olvar
