// SPDX-License-Identifier: MIT
// Startup: the window restores its placement and the user's last choices from the settings
// store, loads the remembered charts and makes sure the universal and weather charts are there.

#include <optional>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include "charts/chart_names.h"
#include "common/twips.h"
#include "session/session.h"
#include "view/result_view.h"
#include "window/layout/pixel_rect.h"
#include "window/layout/placement.h"
#include "window/main/chart_loading.h"
#include "window/main/chart_location.h"
#include "window/main/main_window.h"
#include "window/main/result_navigation.h"
#include "window/main/universal_charts.h"
#include "window/panels/main_chart_panel.h"
#include "window/panels/secondary_charts_panel.h"
#include "window/settings/saved_state.h"

namespace olvar {

bool EncountersWindow::startup() {
    Platform& store = platform_;

    // Placement: centred at the startup size, then the remembered place and size, held on a
    // screen that is attached now.
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    const TwipsRect primary =
        primaryScreen ? twipsRect(primaryScreen->availableGeometry()) : TwipsRect{};
    std::vector<TwipsRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(twipsRect(screen->availableGeometry()));

    TwipsRect place = centredOn(primary, kMinimumOuterWidth, kMinimumOuterHeight);
    place.left = storedTwips(store, settings::kWindow, settings::kLeft, place.left);
    place.top = storedTwips(store, settings::kWindow, settings::kTop, place.top);
    place.width = std::max(kMinimumOuterWidth,
                           storedTwips(store, settings::kWindow, settings::kWidth, place.width));
    place.height = std::max(kMinimumOuterHeight,
                            storedTwips(store, settings::kWindow, settings::kHeight, place.height));
    place = placeOnScreens(place, screens, primary, pixelsToTwips(chromeHeight()));
    move(twipsToPixels(place.left), twipsToPixels(place.top));
    resize(twipsToPixels(place.width - kFrameExtraWidth),
           twipsToPixels(place.height - kFrameExtraHeight) + chromeHeight());

    switch (
        storedInteger(store, settings::kWindow, settings::kWindowState, settings::kStateNormal)) {
        case settings::kStateMinimized:
            setWindowState(Qt::WindowMinimized);
            break;
        case settings::kStateMaximized:
            setWindowState(Qt::WindowMaximized);
            break;
        default:
            setWindowState(Qt::WindowNoState);
            break;
    }

    {
        // Restoring the zoom does not write it back.
        const QSignalBlocker quiet(resultView());
        resultView()->setZoomSteps(
            storedInteger(store, settings::kWindow, settings::kResultZoom, 0));
    }

    // The dice bar's custom dice.
    diceBar().restoreDieSize(store.readSetting(settings::kStartup, settings::kLastDieSize, "5"));
    diceBar().restoreDieCount(store.readSetting(settings::kStartup, settings::kLastDieCount, "10"));

    // The season by its text; a text that names no season selects spring.
    const QString season = QString::fromStdString(
        store.readSetting(settings::kStartup, settings::kSeason, seasonName(kSpring)));
    secondary_->selectSeasonNamed(season);

    mainChart_->setStill(store.readSetting(settings::kStartup, settings::kStillMoving, "moving") !=
                         "moving");
    mainChart_->setHoursText(QString::fromStdString(
        store.readSetting(settings::kStartup, settings::kMainHours, isStill() ? "2" : "4")));

    // The main and secondary charts: a chart that fails to load has shown its message and its
    // slot stays empty; nothing is asked or saved here.
    for (const settings::ChartKey& chart : settings::kChartKeys) {
        const std::string path = store.readSetting(settings::kFiles, chart.key, "");
        if (!path.empty()) charts_->loadChartInto(chart.slot, path);
    }

    // Universal animals is located, loaded and saved, then universal monsters. A file that
    // fails to load has shown its message; its slot stays empty and its path unsaved.
    // Each is remembered whole and written out at once, so that a start from another folder
    // finds it and a start that is killed keeps it. A dialog for a chart not found opens in the
    // folder of the charts found so far.
    std::string foundFolder;
    const auto remember = [&](const char* key, const std::string& path) {
        store.writeSetting(settings::kFiles, key, rememberedPath(path));
        static_cast<void>(store.settingsWriteFailure());  // told at exit, if the store fails
        if (foundFolder.empty()) foundFolder = folderOf(path);
    };
    for (const auto& [chart, slot] : {std::pair{kUniversalAnimals, kAnimalsSlot},
                                      std::pair{kUniversalMonsters, kMonstersSlot}}) {
        const std::optional<std::string> path = locateUniversalChart(platform_, chart, foundFolder);
        if (!path) return false;
        if (charts_->loadChartFile(slot, *path)) remember(chart.key, *path);
    }

    // Weather: a missing chart may be skipped by cancelling; that season stays empty and unsaved.
    for (const Season weather : kSeasons) {
        const char* key = settings::weatherKey(weather);
        const std::optional<std::string> path = locateWeatherChart(
            platform_, store.readSetting(settings::kFiles, key, defaultWeatherFile(weather)),
            weather, foundFolder);
        if (path && charts_->loadWeatherFile(weather, *path)) remember(key, *path);
    }

    navigation_->takeCurrentParameters();
    mainChart_->hoursBox()->setFocus();
    startedUp_ = true;
    return true;
}

}  // namespace olvar
