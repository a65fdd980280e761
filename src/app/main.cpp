// SPDX-License-Identifier: MIT
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>

#include "platform/qt_platform.h"
#include "ports/platform.h"
#include "session/random_start.h"
#include "session/session.h"
#include "window/main/main_window.h"
#include "window/style/focus_ring_style.h"
#include "window/style/group_frame_style.h"
#include "window/tools/session_log/session_log_action.h"
#include "window/tools/session_log/session_log_tool.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The desktop's style with the drawn group frame and a focus ring that shows on every
    // button; the application owns it.
    QApplication::setStyle(new olvar::FocusRingStyle(new olvar::GroupFrameStyle));
    QApplication::setApplicationName(QString::fromLatin1(olvar::kAppTitle));

    olvar::QtPlatform platform;
    // The random source lives as long as the process; its first state comes from the system's
    // entropy source, and every re-seed mixes in the clock.
    auto random =
        olvar::makeRandomSource([&platform] { return platform.clockTicks(); }, std::nullopt);

    // The session outlives the window that works on it.
    olvar::Session session(std::move(random));
    olvar::EncountersWindow window(platform, session);
    platform.setParentWidget(&window);
    // The user may quit instead of locating a chart the program cannot run without; the window
    // then closes unseen and nothing is saved.
    if (!window.startup()) return 0;

    // The session log: a start of the program is a session. A log that cannot be used never
    // stops the program; the user is told once. It is opened after the first paint, or at the
    // first result if that comes sooner; the log window is built on first use.
    olvar::SessionLogTool sessionLog(window, {platform, platform, platform, platform}, [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        return olvar::log::SessionLog::open((folder + QStringLiteral("/log.sqlite")).toStdString());
    });
    // In the Tools menu between Journey and Chart Odds.
    window.toolsMenu()->insertAction(
        window.findChild<QAction*>(QStringLiteral("actChartOdds")),
        olvar::createSessionLogAction(&window, [&sessionLog]() -> olvar::SessionLogWindow& {
            return sessionLog.logWindow();
        }));

    window.show();  // minimized or maximized as restored
    return QApplication::exec();
}
