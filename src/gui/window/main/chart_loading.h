// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QObject>
#include <QStringList>

#include "charts/chart_record.h"

class QMenu;
class QWidget;

namespace olvar {

class FileDialogs;
class Questions;
class SettingsStore;
class WindowCommands;

// What loading charts asks of the desktop.
struct ChartLoadingDesktop {
    Questions& questions;     // the load's messages, and what a dropped .oem file is
    FileDialogs& dialogs;     // the open dialogs
    SettingsStore& settings;  // the remembered charts and the recent regions
};

// The name a slot without a chart shows and the report prints.
inline constexpr const char* kNoChartName = "(none)";

// The charts of the session's store as the window loads them: chosen with the folder buttons or
// File > Charts, dropped on a slot or the result view, saved in the chart editor, or loaded as a
// whole region; the recent regions, the universal and the weather charts. Every chart loaded or
// emptied is told by chartsChanged, and the name a slot shows by chartNameChanged.
class ChartLoading : public QObject {
    Q_OBJECT
  public:
    // The weather charts' dialog opens over dialogParent; the recent regions fill their menu.
    ChartLoading(const WindowCommands& commands, ChartStore& store, ChartLoadingDesktop desktop,
                 QWidget& dialogParent, QMenu& recentRegions, QObject* parent);

    // The name the slot's box shows, as the report prints it: "(none)" without a chart.
    const std::string& chartName(ChartSlot slot) const;

    // Loads the region of a main chart or a folder (main and secondary charts by the same name)
    // and remembers it among the recent regions.
    void loadRegion(const std::string& chosen);
    // A chart file dropped on the result view.
    void loadDroppedChart(const std::string& path);
    // A chart file loaded into its slot as if chosen; a failed load has emptied the slot and
    // shown why, and the slot's box keeps the name it had.
    void loadChartInto(ChartSlot slot, const std::string& path);
    // Loads a chart saved in the chart editor into its slot or season, as a chosen chart loads.
    void reloadChart(ChartSlot slot, const std::string& path);
    void reloadWeatherChart(Season season, const std::string& path);
    // The only ways the window changes the session's charts: a chart file loaded into its slot or
    // season (showing the load's messages; whether it loaded), or a slot emptied. Each emits
    // chartsChanged.
    bool loadChartFile(ChartSlot slot, const std::string& path);
    bool loadWeatherFile(Season season, const std::string& path);

  signals:
    // A chart has been loaded, replaced or emptied.
    void chartsChanged();
    // The slot's box shows this name, its tooltip the whole path (empty without a chart).
    void chartNameChanged(olvar::ChartSlot slot, const QString& name, const QString& path);

  private:
    void chooseChart(ChartSlot slot);
    void emptySlot(ChartSlot slot);
    void showChartName(ChartSlot slot, const std::string& path);
    void showNoChart(ChartSlot slot);

    void openRegion();
    QStringList recentRegions();
    void rememberRegion(const std::string& mainPath);
    void fillRecentRegions();
    void showWeatherCharts();
    bool loadWeatherInto(Season season, const std::string& path);
    // A universal chart: chosen in the open dialog, or loaded from a path; remembered when it
    // loads.
    void chooseUniversalChart(ChartSlot slot);
    void loadUniversalInto(ChartSlot slot, const std::string& path);

    ChartStore& store_;
    ChartLoadingDesktop desktop_;
    QWidget& dialogParent_;
    QMenu& recentRegions_;
    // The names the five chart boxes show, by slot, as the report prints them.
    BySlot<std::string> chartNames_;
};

}  // namespace olvar
