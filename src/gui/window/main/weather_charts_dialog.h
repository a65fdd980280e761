// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "charts/chart_record.h"

class QWidget;

namespace olvar {

class FileDialogs;
class SettingsStore;

// File > Weather Charts: the four season charts with their remembered paths, each with a button
// that chooses a chart and hands it to loadChart; one such dialog at a time over the parent.
void showWeatherChartsDialog(QWidget& parent, const ChartStore& store, SettingsStore& remembered,
                             FileDialogs& dialogs,
                             const std::function<void(Season, const std::string&)>& loadChart);

}  // namespace olvar
