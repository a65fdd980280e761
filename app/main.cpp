#include <cstdint>
#include <memory>

#include <QApplication>

#include "generators/mt_random_source.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "window/frm_encounters.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(olvar::kAppTitle));
    QApplication::setOrganizationName(QString::fromUtf8(olvar::kAppTitle));

    olvar::QtPlatform platform;
    // The clock is read at every re-seed; it also picks the state the first draws come from.
    auto random =
        std::make_unique<olvar::MtRandomSource>([&platform] { return platform.clockTicks(); },
                                                static_cast<std::uint32_t>(platform.clockTicks()));
    olvar::frmEncounters window(platform, std::move(random));
    platform.setParentWidget(&window);
    window.show();
    return QApplication::exec();
}
