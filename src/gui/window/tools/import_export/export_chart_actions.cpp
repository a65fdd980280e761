// SPDX-License-Identifier: MIT
#include "window/tools/import_export/export_chart_actions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_names.h"
#include "interchange/chart_export.h"
#include "interchange/chart_import.h"
#include "interchange/export_source.h"
#include "platform/print_and_save_dialogs.h"
#include "ports/messages.h"
#include "window/main/main_window.h"
#include "window/tools/import_export/write_all.h"

namespace olvar {

namespace {

namespace ix = interchange;

// Exports loaded charts as Foundry, Markdown or CSV files. exportChart and exportRegion gather
// copies through loadedCharts and hand them to exportCharts, which asks for the target, takes the
// format from the chosen filter, lets exportFiles prepare the contents and then writes them. The
// entries here must keep the order of the cases in formatOfFilter.
constexpr const char* kExportFilter =
    "Foundry VTT roll table (*.json)|*.json|Markdown lookup table (*.md)|*.md|CSV (*.csv)|*.csv";

// Puts a hyphen for each character that Windows does not allow in file names: "Hills/Woods"
// becomes "Hills-Woods".
std::string withoutSeparators(std::string name) {
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return name;
}

// Drops trailing spaces only, so that captions and file names built from the slot's name do not
// carry them.
std::string trimmedName(ChartSlot slot) {
    std::string name = ChartName(slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// A chart with its caption for the choice list; keeping them together lets the chosen index lead
// back to the chart.
struct Loaded {
    std::string caption;
    ix::ExportChart chart;
};

// Copies the charts that have rows: the slots in the order of kChartSlots, then the weather charts
// by season unless regionOnly is set. The session's store is left unchanged.
std::vector<Loaded> loadedCharts(EncountersWindow& window, bool regionOnly) {
    std::vector<Loaded> out;
    const ChartStore& store = window.session().store();
    for (const ChartSlot slot : kChartSlots) {
        const ChartRecord& record = store.charts[slot];
        if (record.rows.empty()) continue;
        ix::ExportChart chart;
        chart.kind = ix::kindOf(slot);
        chart.record = record;
        // A chart without a file name is exported under its slot's name.
        chart.name = record.fileName.empty() ? trimmedName(slot)
                                             : ix::exportName(record.fileName, chart.kind);
        out.push_back({trimmedName(slot) + ": " + record.fileName, std::move(chart)});
    }
    if (regionOnly) return out;
    for (const Season season : kSeasons) {
        const WeatherChart& weather = store.weatherCharts[season];
        if (weather.rows.empty()) continue;
        ix::ExportChart chart;
        chart.kind = ix::ImportKind::Weather;
        chart.weather = weather;
        chart.name = seasonName(season);
        out.push_back({seasonName(season) + " weather", std::move(chart)});
    }
    return out;
}

// Filter numbers start at 1. Any other number gives no format, and exportCharts then stops before
// writing.
std::optional<ix::ExportFormat> formatOfFilter(int filterIndex) {
    switch (filterIndex) {
        case 1:
            return ix::ExportFormat::Foundry;
        case 2:
            return ix::ExportFormat::Markdown;
        case 3:
            return ix::ExportFormat::Csv;
        default:
            return std::nullopt;
    }
}

// The files an export writes: the chosen one, or for several Foundry tables or CSV charts one
// a table or chart beside it, named for it.
std::vector<std::pair<std::string, std::string>> exportFiles(
    const std::vector<ix::ExportChart>& charts, ix::ExportFormat format, const std::string& chosen,
    std::vector<ix::Notice>& notices) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
    // Builds a path in the chosen file's folder from the table's name and the format's extension.
    // With "/out/Region.json" chosen, a table "Hills/East" goes to "/out/Hills-East" plus the
    // extension.
    auto beside = [&](const std::string& name) {
        return (folder / (withoutSeparators(name) + ix::exportExtension(format))).string();
    };
    // A single CSV chart goes to the very path chosen. With two or more, that path only supplies
    // the folder, and each file is named for its chart.
    if (format == ix::ExportFormat::Csv) {
        for (const ix::ExportChart& chart : charts) {
            ix::ExportOutcome o = ix::exportCsv(chart);
            // Each chart is exported by its own call, so the notices are gathered across the loop.
            notices.insert(notices.end(), o.notices.begin(), o.notices.end());
            files.emplace_back(charts.size() == 1 ? chosen : beside(chart.name), o.text);
        }
        return files;
    }
    ix::ExportOutcome o = format == ix::ExportFormat::Foundry ? ix::exportFoundry(charts)
                                                              : ix::exportMarkdown(charts);
    notices = o.notices;
    // A lone Foundry table falls through to the end and is written to the chosen path from o.text.
    if (format == ix::ExportFormat::Foundry && o.parts.size() > 1) {
        // The VTT imports one table a file.
        for (const auto& [name, text] : o.parts) files.emplace_back(beside(name), text);
        return files;
    }
    files.emplace_back(chosen, o.text);
    return files;
}

// Asks where, the filter choosing the format, writes the files and says where they went.
void exportCharts(PrintAndSaveDialogs& dialogs, Messages& messages,
                  const std::vector<ix::ExportChart>& charts, const std::string& initialName) {
    // The dialog starts on filter 1, Foundry, which is why both callers propose a name ending in
    // .json.
    const SaveTarget target =
        dialogs.chooseSaveTarget({"Export", initialName, kExportFilter, 1, {}});
    if (target.path.empty()) return;
    const std::optional<ix::ExportFormat> format = formatOfFilter(target.filterIndex);
    if (!format) return;
    std::vector<ix::Notice> notices;
    // The contents of all files are ready before the first is written, since the notices and paths
    // are also needed for the message afterwards.
    const auto files = exportFiles(charts, *format, target.path, notices);
    // If writing fails, the message that names the exported files is not shown.
    if (!writeAll(messages, files)) return;
    std::string written;
    for (const auto& file : files) written += "\n" + file.first;
    std::string detail;
    for (const ix::Notice& n : notices) detail += n.item + ": " + n.message + "\n";
    if (detail.empty())
        messages.showMessage("Exported to:" + written);
    else
        messages.showMessageWithDetail("Exported to:" + written, detail);
}

}  // namespace

void exportChart(EncountersWindow& window) {
    std::vector<Loaded> loaded = loadedCharts(window, false);
    if (loaded.empty()) {
        window.platform().showMessage("No chart is loaded.");
        return;
    }
    std::vector<std::string> captions;
    captions.reserve(loaded.size());
    for (const Loaded& l : loaded) captions.push_back(l.caption);
    // The captions are in the same order as loaded, so the answer indexes both. A negative answer
    // means no choice, and the range check guards the access below.
    const int choice = window.platform().chooseItem("Export which chart?", captions);
    if (choice < 0 || choice >= static_cast<int>(loaded.size())) return;
    const ix::ExportChart& chart = loaded[static_cast<std::size_t>(choice)].chart;
    exportCharts(window.platform(), window.platform(), {chart},
                 withoutSeparators(chart.name) + ".json");
}

void exportRegion(EncountersWindow& window) {
    std::vector<ix::ExportChart> charts;
    // The returned vector lives until the loop ends, so its charts can be moved out instead of
    // copied again.
    for (Loaded& l : loadedCharts(window, true)) charts.push_back(std::move(l.chart));
    if (charts.empty()) {
        window.platform().showMessage("No chart is loaded.");
        return;
    }
    const std::string& mainFile = window.session().store().charts[kMainSlot].fileName;
    // The proposed name is the main chart's file name without its extension, so a stem of "Coast"
    // gives "Coast.json"; without a main chart it is "Region.json".
    const std::string stem =
        mainFile.empty() ? "Region" : std::filesystem::path(mainFile).stem().string();
    exportCharts(window.platform(), window.platform(), charts, stem + ".json");
}

}  // namespace olvar
