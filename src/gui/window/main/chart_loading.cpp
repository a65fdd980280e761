// SPDX-License-Identifier: MIT
// Charts chosen, dropped, saved in the editor or loaded as a whole region; the recent regions, the
// universal and the weather charts.
#include "window/main/chart_loading.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include "charts/chart_names.h"
#include "charts/file_name_part.h"
#include "charts/region_files.h"
#include "platform/questions.h"
#include "ports/file_dialogs.h"
#include "ports/settings_store.h"
#include "window/commands/window_commands.h"
#include "window/main/chart_location.h"
#include "window/main/weather_charts_dialog.h"
#include "window/settings/saved_state.h"

namespace olvar {

namespace {

// The dialog of one chart the user picks: its slot and title.
struct ChartChoice {
    ChartSlot slot;
    const char* title;
};

constexpr std::array<ChartChoice, 5> kChartChoices{{
    {kMainSlot, "Select Main Chart file"},
    {kSocialSlot, "Select Secondary Chart file for Social/Culture"},
    {kVegetationSlot, "Select Secondary Chart file for Vegetation"},
    {kWaterSlot, "Select Secondary Chart file for Water Source"},
    {kTerrainSlot, "Select Secondary Chart file for Terrain"},
}};

const ChartChoice& choiceFor(ChartSlot slot) {
    for (const ChartChoice& choice : kChartChoices)
        if (choice.slot == slot) return choice;
    return kChartChoices.front();  // not reached: only the slots above have a folder button
}

}  // namespace

namespace {

constexpr int kRecentRegionCount = 8;
constexpr char kRecentSeparator = '|';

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

ChartLoading::ChartLoading(const WindowCommands& c, ChartStore& store, ChartLoadingDesktop desktop,
                           QWidget& dialogParent, QMenu& recentRegions, QObject* parent)
    : QObject(parent),
      store_(store),
      desktop_(desktop),
      dialogParent_(dialogParent),
      recentRegions_(recentRegions) {
    for (const ChartSlot slot : {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot})
        chartNames_[slot] = kNoChartName;
    connect(c.openRegion, &QAction::triggered, this, &ChartLoading::openRegion);
    connect(&recentRegions, &QMenu::aboutToShow, this, &ChartLoading::fillRecentRegions);
    connect(c.weatherCharts, &QAction::triggered, this, &ChartLoading::showWeatherCharts);
    connect(c.universalMonsters, &QAction::triggered, this,
            [this] { chooseUniversalChart(kMonstersSlot); });
    connect(c.universalAnimals, &QAction::triggered, this,
            [this] { chooseUniversalChart(kAnimalsSlot); });
    for (const ChartSlot slot : {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot})
        connect(c.chooseChart(slot), &QAction::triggered, this,
                [this, slot] { chooseChart(slot); });
    fillRecentRegions();
}

const std::string& ChartLoading::chartName(ChartSlot slot) const {
    return chartNames_[slot];
}

// The dialog starts at the slot's last chart; cancelling it changes nothing.
void ChartLoading::chooseChart(ChartSlot slot) {
    const ChartChoice& choice = choiceFor(slot);
    const std::string path =
        ChooseFile(desktop_.dialogs, choice.title, store_.charts[slot].fileName,
                   chartFileFilter(choice.slot), 1);
    if (path.empty()) return;
    loadChartInto(slot, path);
}

// A failed load has emptied the slot and shown why; the label keeps the name of the chart
// loaded before, and the buttons follow the slot either way.
void ChartLoading::loadChartInto(ChartSlot slot, const std::string& path) {
    if (loadChartFile(slot, path)) showChartName(slot, path);
}

// A chart saved in the chart editor loads into its slot or season as a chosen one does.
void ChartLoading::reloadChart(ChartSlot slot, const std::string& path) {
    if (slot == kMonstersSlot || slot == kAnimalsSlot) {
        if (loadChartFile(slot, path))
            desktop_.settings.writeSetting(
                settings::kFiles,
                slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals,
                path);
        return;
    }
    loadChartInto(slot, path);
}

void ChartLoading::showChartName(ChartSlot slot, const std::string& path) {
    const std::string name = parseFilenamePart(path);
    chartNames_[slot] = name;
    emit chartNameChanged(slot, QString::fromStdString(name), QString::fromStdString(path));
}

void ChartLoading::showNoChart(ChartSlot slot) {
    chartNames_[slot] = kNoChartName;
    emit chartNameChanged(slot, QString::fromLatin1(kNoChartName), QString());
}

void ChartLoading::reloadWeatherChart(Season season, const std::string& path) {
    loadWeatherInto(season, path);
}

// Every chart the window loads or empties goes through these, so that what follows the charts
// (the commands' states, the tool windows) hears of it. A failed load has emptied its slot.
bool ChartLoading::loadChartFile(ChartSlot slot, const std::string& path) {
    const bool loaded = loadAndShow(desktop_.questions, store_, slot, path);
    emit chartsChanged();
    return loaded;
}

bool ChartLoading::loadWeatherFile(Season season, const std::string& path) {
    const bool loaded = loadWeatherAndShow(desktop_.questions, store_, season, path);
    emit chartsChanged();
    return loaded;
}

void ChartLoading::emptySlot(ChartSlot slot) {
    store_.charts[slot] = ChartRecord{};
    emit chartsChanged();
}

QStringList ChartLoading::recentRegions() {
    const QString stored = QString::fromStdString(
        desktop_.settings.readSetting(settings::kFiles, settings::kRecentRegions, ""));
    return stored.split(QLatin1Char(kRecentSeparator), Qt::SkipEmptyParts);
}

void ChartLoading::rememberRegion(const std::string& mainPath) {
    QStringList recent = recentRegions();
    const QString path = QString::fromStdString(mainPath);
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentRegionCount) recent.removeLast();
    desktop_.settings.writeSetting(settings::kFiles, settings::kRecentRegions,
                                   recent.join(QLatin1Char(kRecentSeparator)).toStdString());
}

void ChartLoading::fillRecentRegions() {
    QMenu* menu = &recentRegions_;
    menu->clear();
    const QStringList recent = recentRegions();
    for (int i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this,
                [this, path] { loadRegion(path.toStdString()); });
    }
    menu->setEnabled(!recent.isEmpty());
}

void ChartLoading::openRegion() {
    const QStringList recent = recentRegions();
    const std::string path = ChooseFile(desktop_.dialogs, "Open Region",
                                        recent.isEmpty() ? "" : recent.front().toStdString(),
                                        chartFileFilter(kMainSlot), 1);
    if (!path.empty()) loadRegion(path);
}

// Each chart goes through the normal load with its messages; what did not load is told once at
// the end, since Generate needs all five.
void ChartLoading::loadRegion(const std::string& chosen) {
    const RegionFiles region = regionFiles(chosen);
    QStringList missing;
    for (const RegionChart& chart : region.charts) {
        // A slot the region does not fill is emptied, so that no chart of the region before
        // stays behind under the new region's name.
        const bool loaded = !chart.path.empty() && loadChartFile(chart.slot, chart.path);
        if (loaded) {
            showChartName(chart.slot, chart.path);
        } else {
            emptySlot(chart.slot);
            showNoChart(chart.slot);
        }
        if (store_.charts[chart.slot].count() == 0) missing << tr(slotTitle(chart.slot));
    }
    if (store_.charts[kMainSlot].count() > 0 && !region.charts.front().path.empty()) {
        rememberRegion(region.charts.front().path);
        fillRecentRegions();
    }
    if (!missing.isEmpty())
        desktop_.questions.showMessage(
            tr("Region %1: not loaded: %2. Generate needs every chart of the "
               "region.")
                .arg(QString::fromStdString(region.name), missing.join(", "))
                .toStdString());
}

// A dropped chart goes to the slot its extension names; a .oem file may be a universal or a
// weather chart, so the user says which.
void ChartLoading::loadDroppedChart(const std::string& path) {
    if (QFileInfo(QString::fromStdString(path)).isDir()) {
        loadRegion(path);
        return;
    }
    if (const std::optional<ChartSlot> slot = slotForExtension(path)) {
        loadChartInto(*slot, path);
        return;
    }
    if (!isMiscellaneousChart(path)) {
        desktop_.questions.showMessage("Not a chart file: " + path);
        return;
    }
    const int choice = desktop_.questions.chooseItem(
        "Load " + path + " as", {"Universal Monsters", "Universal Animals", "Spring weather",
                                 "Summer weather", "Autumn weather", "Winter weather"});
    if (choice < 0) return;
    if (choice < 2) {
        loadUniversalInto(choice == 0 ? kMonstersSlot : kAnimalsSlot, path);
        return;
    }
    loadWeatherInto(kSeasons[static_cast<std::size_t>(choice - 2)], path);
}

void ChartLoading::chooseUniversalChart(ChartSlot slot) {
    const char* key =
        slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals;
    const std::string current = desktop_.settings.readSetting(
        settings::kFiles, key,
        slot == kMonstersSlot ? "Universal Monsters.oem" : "Universal Animals.oem");
    const std::string chosen = ChooseFile(desktop_.dialogs,
                                          slot == kMonstersSlot ? "Select Universal Monsters Chart"
                                                                : "Select Universal Animals Chart",
                                          current, kMiscellaneousChartFilter, 1);
    if (!chosen.empty()) loadUniversalInto(slot, chosen);
}

void ChartLoading::loadUniversalInto(ChartSlot slot, const std::string& path) {
    if (loadChartFile(slot, path))
        desktop_.settings.writeSetting(
            settings::kFiles,
            slot == kMonstersSlot ? settings::kUniversalMonsters : settings::kUniversalAnimals,
            rememberedPath(path));
}

bool ChartLoading::loadWeatherInto(Season season, const std::string& path) {
    if (!loadWeatherFile(season, path)) return false;
    desktop_.settings.writeSetting(settings::kFiles, settings::weatherKey(season), path);
    return true;
}

// The four season charts with their paths; each loads or replaces its chart.
void ChartLoading::showWeatherCharts() {
    showWeatherChartsDialog(
        dialogParent_, store_, desktop_.settings, desktop_.dialogs,
        [this](Season season, const std::string& path) { loadWeatherInto(season, path); });
}

}  // namespace olvar
