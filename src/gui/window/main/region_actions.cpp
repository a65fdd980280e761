// SPDX-License-Identifier: MIT
// Whole regions at once, the recent regions, the weather charts and chart files dropped on the
// result view.

#include <array>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include "charts/chart_names.h"
#include "charts/region_files.h"
#include "window/main/chart_location.h"
#include "window/main/main_window.h"
#include "window/main/window_menus.h"
#include "window/settings/saved_state.h"

namespace olvar {

namespace {

// Loads charts by region, by drop or by choice and keeps the settings in step with what was
// loaded. Opening a region, picking a recent one and dropping a folder meet in loadRegion, which
// fills or empties the slots, then updates the stored list and its menu. Dropped and chosen
// universal or weather charts pass through loadUniversalInto and loadWeatherInto, which write a
// path only after its chart has loaded. The recent list lives only in its setting, newest first,
// and is read again at each use.
constexpr int kRecentRegionCount = 8;
constexpr char kRecentSeparator = '|';

// Used by loadRegion to name the slots still without a chart. The two universal slots give an
// empty title; listing them instead of writing a default lets the compiler point out a slot added
// later.
const char* slotTitle(ChartSlot slot) {
    switch (slot) {
        case kMainSlot:
            return "Main";
        case kSocialSlot:
            return "Social/Culture";
        case kVegetationSlot:
            return "Vegetation";
        case kWaterSlot:
            return "Water Source";
        case kTerrainSlot:
            return "Terrain";
        case kMonstersSlot:
        case kAnimalsSlot:
            break;
    }
    return "";
}

}  // namespace

QStringList EncountersWindow::recentRegions() {
    const QString stored = QString::fromStdString(
        platform_.readSetting(settings::kFiles, settings::kRecentRegions, ""));
    // Skipping empty parts turns an unset setting into an empty list; otherwise it would give one
    // blank entry.
    return stored.split(QLatin1Char(kRecentSeparator), Qt::SkipEmptyParts);
}

void EncountersWindow::rememberRegion(const std::string& mainPath) {
    QStringList recent = recentRegions();
    const QString path = QString::fromStdString(mainPath);
    // Removing before prepending moves a known path to the front without a duplicate: with eight
    // stored, reopening the fifth keeps eight, while a new path makes nine and the oldest is
    // dropped. Paths are compared as exact text, so another spelling of the same file counts as a
    // new one.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentRegionCount) recent.removeLast();
    platform_.writeSetting(settings::kFiles, settings::kRecentRegions,
                           recent.join(QLatin1Char(kRecentSeparator)).toStdString());
}

void EncountersWindow::fillRecentRegions() {
    QMenu* menu = menus_->recentRegionsMenu();
    // The menu is rebuilt from the setting, so the old entries must go first or they would appear
    // twice.
    menu->clear();
    const QStringList recent = recentRegions();
    for (int i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        // The number is the entry's mnemonic, &1 to &8, a single digit as long as the list is
        // capped below ten. The path is filled in last, so a percent sign in it is not taken for a
        // placeholder.
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        // The path is captured by copy, since the list it refers to is gone when the entry is
        // chosen.
        connect(action, &QAction::triggered, this,
                [this, path] { loadRegion(path.toStdString()); });
    }
    menu->setEnabled(!recent.isEmpty());
}

void EncountersWindow::openRegion() {
    const QStringList recent = recentRegions();
    const std::string path =
        ChooseFile(platform_, "Open Region", recent.isEmpty() ? "" : recent.front().toStdString(),
                   "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*", 1);
    if (!path.empty()) loadRegion(path);
}

// Each chart goes through the normal load with its messages; what did not load is told once at
// the end, since Generate needs all five.
void EncountersWindow::loadRegion(const std::string& chosen) {
    const RegionFiles region = regionFiles(chosen);
    QStringList missing;
    for (const RegionChart& chart : region.charts) {
        // A slot the region does not fill is emptied, so that no chart of the region before
        // stays behind under the new region's name.
        const bool loaded = !chart.path.empty() && loadChartFile(chart.slot, chart.path);
        if (loaded) {
            showChartName(chart.slot, chart.path);
        } else {
            // Also reached when a file was named but failed to load, so the slot and its shown
            // name agree.
            emptySlot(chart.slot);
            showNoChart(chart.slot);
        }
        // Judged by the chart's entries and not by the load's outcome, so a file that loads but
        // holds none is reported too.
        if (store_.charts[chart.slot].count() == 0) missing << tr(slotTitle(chart.slot));
    }
    // The first chart of the region is taken as its main one. A region is remembered once that
    // chart has entries, even if others are missing.
    if (store_.charts[kMainSlot].count() > 0 && !region.charts.front().path.empty()) {
        rememberRegion(region.charts.front().path);
        fillRecentRegions();
    }
    // Both texts go in with one call to arg, so a region name containing "%2" is not replaced by
    // the list.
    if (!missing.isEmpty())
        platform_.showMessage(tr("Region %1: not loaded: %2. Generate needs every chart of the "
                                 "region.")
                                  .arg(QString::fromStdString(region.name), missing.join(", "))
                                  .toStdString());
}

// A dropped chart goes to the slot its extension names; a .oem file may be a universal or a
// weather chart, so the user says which.
void EncountersWindow::loadDroppedChart(const std::string& path) {
    // Folders are sorted out first, so that a folder's name is never judged by its extension.
    if (QFileInfo(QString::fromStdString(path)).isDir()) {
        loadRegion(path);
        return;
    }
    if (const std::optional<ChartSlot> slot = slotForExtension(path)) {
        loadChartInto(*slot, path);
        return;
    }
    if (!isMiscellaneousChart(path)) {
        platform_.showMessage("Not a chart file: " + path);
        return;
    }
    const int choice = platform_.chooseItem(
        "Load " + path + " as", {"Universal Monsters", "Universal Animals", "Spring weather",
                                 "Summer weather", "Autumn weather", "Winter weather"});
    // A negative choice means none was made; the loaded charts stay as they are.
    if (choice < 0) return;
    if (choice < 2) {
        loadUniversalInto(choice == 0 ? kMonstersSlot : kAnimalsSlot, path);
        return;
    }
    // Choices 2 to 5 map to kSeasons 0 to 3: "Autumn weather" is choice 4 and takes kSeasons[2].
    // The captions above must keep the order of kSeasons.
    loadWeatherInto(kSeasons[static_cast<std::size_t>(choice - 2)], path);
}

// Any slot other than kMonstersSlot is handled as the animals chart, here and in
// loadUniversalInto, so pass only those two.
void EncountersWindow::chooseUniversalChart(ChartSlot slot) {
    const char* key =
        slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals;
    const std::string current = platform_.readSetting(
        settings::kFiles, key,
        slot == kMonstersSlot ? "Universal Monsters.oem" : "Universal Animals.oem");
    const std::string chosen = ChooseFile(platform_,
                                          slot == kMonstersSlot ? "Select Universal Monsters Chart"
                                                                : "Select Universal Animals Chart",
                                          current, kMiscellaneousChartFilter, 1);
    if (!chosen.empty()) loadUniversalInto(slot, chosen);
}

// A failed load leaves the setting alone, so the path remembered before still stands.
void EncountersWindow::loadUniversalInto(ChartSlot slot, const std::string& path) {
    if (loadChartFile(slot, path))
        platform_.writeSetting(
            settings::kFiles,
            slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals,
            rememberedPath(path));
}

// Returns whether the chart loaded. The path is stored as given, without the rememberedPath step
// of the universal charts.
bool EncountersWindow::loadWeatherInto(Season season, const std::string& path) {
    if (!loadWeatherFile(season, path)) return false;
    platform_.writeSetting(settings::kFiles, settings::weatherKey(season), path);
    return true;
}

// The four season charts with their paths; each loads or replaces its chart.
void EncountersWindow::showWeatherCharts() {
    // Found by its object name, so a second request raises the open dialog instead of building
    // another.
    if (auto* open = findChild<QDialog*>(QStringLiteral("weatherChartsDialog"))) {
        open->raise();
        return;
    }
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("weatherChartsDialog"));
    dialog->setWindowTitle(tr("Weather Charts"));
    // Without this a closed dialog would only be hidden, and the search above would keep finding
    // it and raise it unseen.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(dialog);
    for (const Season season : kSeasons) {
        const QString name = QString::fromStdString(seasonName(season));
        const char* key = settings::weatherKey(season);
        // The season's number must run from 1 to 4, since the row also indexes the captions:
        // number 3 gives row 2 and "Load &Autumn".
        const int row = seasonNumber(season) - 1;
        auto* path = new QLabel(dialog);
        path->setObjectName(QStringLiteral("weatherPath") + name);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Reads the store and the setting afresh on each call, so the same function serves the
        // first display and the update after a load.
        const auto showPath = [this, path, key, season] {
            const bool loaded = store_.weatherCharts[season].count() > 0;
            const QString file = QDir::toNativeSeparators(QString::fromStdString(
                platform_.readSetting(settings::kFiles, key, defaultWeatherFile(season))));
            path->setText(loaded ? file : tr("%1 (not loaded)").arg(file));
        };
        showPath();
        // Each button has the mnemonic of its season.
        static constexpr std::array<const char*, 4> kLoadCaptions{
            "Load &Spring\u2026", "Load S&ummer\u2026", "Load &Autumn\u2026", "Load &Winter\u2026"};
        auto* load = new QPushButton(tr(kLoadCaptions[static_cast<std::size_t>(row)]), dialog);
        load->setObjectName(QStringLiteral("weatherLoad") + name);
        load->setAccessibleName(tr("Load the %1 weather chart").arg(name));
        // Push buttons in a dialog are auto-default, so Enter could otherwise open a file chooser.
        load->setAutoDefault(false);
        // The captures are copies because the click comes after this loop and function have ended.
        connect(load, &QPushButton::clicked, this, [this, season, key, name, showPath] {
            const std::string current =
                platform_.readSetting(settings::kFiles, key, defaultWeatherFile(season));
            const std::string chosen =
                ChooseFile(platform_, "Select " + name.toStdString() + " Weather Chart", current,
                           kMiscellaneousChartFilter, 1);
            if (chosen.empty()) return;
            loadWeatherInto(season, chosen);
            showPath();
        });
        auto* label = new QLabel(name, dialog);
        label->setBuddy(load);
        grid->addWidget(label, row, 0);
        grid->addWidget(path, row, 1);
        grid->addWidget(load, row, 2);
    }
    // The path column takes the extra width, leaving captions and buttons at their own size.
    grid->setColumnStretch(1, 1);
    dialog->resize(560, dialog->sizeHint().height());
    // Shown without blocking, so the main window stays usable while the dialog is open.
    dialog->show();
}

}  // namespace olvar
