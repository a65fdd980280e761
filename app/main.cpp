#include <cstdint>
#include <memory>
#include <random>

#include <QApplication>

#include "generators/pcg_random_source.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "window/frm_encounters.h"
#include "window/group_frame_style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new olvar::GroupFrameStyle);  // the application owns it
    QApplication::setApplicationName(QString::fromLatin1(olvar::kAppTitle));

    olvar::QtPlatform platform;
    // The random source lives as long as the process; its first state comes from the system's
    // entropy source, and every re-seed mixes in the clock.
    std::random_device entropy;
    const std::uint64_t start = (std::uint64_t{entropy()} << 32u) | entropy();
    auto random = std::make_unique<olvar::PcgRandomSource>(
        [&platform] { return platform.clockTicks(); }, start);

    olvar::frmEncounters window(platform, std::move(random));
    platform.setParentWidget(&window);
    // The user may quit instead of locating a chart the program cannot run without; the window
    // then closes unseen and nothing is saved.
    if (!window.startup()) return 0;
    window.show();  // minimized or maximized as restored
    return QApplication::exec();
}
