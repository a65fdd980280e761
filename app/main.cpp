#include <memory>
#include <random>

#include <QApplication>
#include <QStyle>

#include "generators/mt_random_source.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "window/focus_ring_style.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(olvar::kAppTitle));
    // The desktop's style, with a focus ring that shows on every button.
    QApplication::setStyle(new olvar::FocusRingStyle(QApplication::style()->name()));

    olvar::QtPlatform platform;
    // The random source lives as long as the process; its first state comes from the system's
    // entropy source, and every re-seed mixes in the clock.
    std::random_device entropy;
    auto random = std::make_unique<olvar::MtRandomSource>(
        [&platform] { return platform.clockTicks(); }, entropy());

    olvar::EncountersWindow window(platform, std::move(random));
    platform.setParentWidget(&window);
    // The user may quit instead of locating a chart the program cannot run without; the window
    // then closes unseen and nothing is saved.
    if (!window.startup()) return 0;
    window.show();  // minimized or maximized as restored
    return QApplication::exec();
}
