// SPDX-License-Identifier: MIT
// The child process of the kill -9 test: the window on the fake platform, appending to the log
// named by argv[1]. It rolls terrain once, lets the view paint the result, writes the result's
// plain text and a line end to standard output, then waits in the event loop to be killed.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QPushButton>

#include "log/session_log.h"
#include "support/fake_gui_platform.h"
#include "support/scripted_random.h"
#include "view/result_view.h"
#include "window/main/main_window.h"

int main(int argc, char** argv) {
    using namespace olvar;
    if (argc != 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto opened = log::SessionLog::open(argv[1]);
    if (!opened.log) return 1;

    testing::FakeGuiPlatform platform;
    auto random = std::make_unique<testing::ScriptedRandom>();
    for (int i = 0; i < 10; ++i) random->push(0.4f);
    Session session(std::move(random));
    EncountersWindow window(platform, session);
    window.setSessionLog(opened.log.get());
    ChartRecord& terrain = session.store().charts[kTerrainSlot];
    terrain.rows = {{100, 100, "Rocky hills under a grey sky"}};
    emit window.chartsChanged();
    window.show();

    window.findChild<QPushButton*>(QStringLiteral("cmdSecTerrain"))->click();
    QApplication::processEvents();  // the result painted
    std::printf("%s\n", window.resultView()->plainText().c_str());
    std::fflush(stdout);
    return QApplication::exec();
}
