// SPDX-License-Identifier: MIT
#include "window/tools/log/session_log_tool.h"

#include <QEvent>
#include <QTimer>

#include "platform/gui_platform.h"
#include "window/main/main_window.h"
#include "window/tools/log/session_log_window.h"

namespace olvar {

// Opens the session log late and at most once through open_, and builds its window on request.
// log() runs from whichever comes first: the source handed to the main window, the zero timer set
// at the window's first paint, or logWindow(). The source lambda holds this, so the destructor
// replaces it with an empty one, and the main window must still exist at that point.
SessionLogTool::SessionLogTool(EncountersWindow& window, GuiPlatform& platform, Open open)
    : window_(window), platform_(platform), open_(std::move(open)) {
    window_.setSessionLogSource([this] { return log(); });
    window_.installEventFilter(this);
}

SessionLogTool::~SessionLogTool() {
    window_.setSessionLogSource({});
}

bool SessionLogTool::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Once the frame is on the screen.
        QTimer::singleShot(0, this, [this] { log(); });
    }
    return QObject::eventFilter(watched, event);
}

log::SessionLog* SessionLogTool::log() {
    if (!tried_) {
        // Set before open_() runs, so a failed open is not tried again: later calls return the
        // same null pointer and the notice is not repeated.
        tried_ = true;
        opened_ = open_();
        if (!opened_.notice.empty()) platform_.showMessage(opened_.notice);
    }
    return opened_.log.get();
}

SessionLogWindow& SessionLogTool::logWindow() {
    if (logWindow_ == nullptr) {
        logWindow_ = new SessionLogWindow(log(), platform_, &window_);
        SessionLogWindow* shown = logWindow_;
        connect(&window_, &EncountersWindow::sessionLogChanged, shown, [shown] {
            if (shown->isVisible()) shown->refresh();
        });
        connect(shown, &SessionLogWindow::showInResultView, this,
                [this](const QString& rtf) { window_.showLoggedDocument(rtf.toStdString()); });
    }
    return *logWindow_;
}

}  // namespace olvar
