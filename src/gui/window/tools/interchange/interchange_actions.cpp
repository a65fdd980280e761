// SPDX-License-Identifier: MIT
#include "window/tools/interchange/interchange_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "charts/chart_file.h"
#include "charts/chart_names.h"
#include "interchange/atomic_file.h"
#include "interchange/chart_export.h"
#include "interchange/export_source.h"
#include "window/commands/window_commands.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"
#include "window/tools/interchange/import_chart_dialog.h"

namespace olvar {

namespace {

namespace ix = interchange;

// Runs chart import and export from the File menu, from the file dialogs to the closing message.
// An import reads a source file, lets the user settle it in the preview dialog, saves the chart
// and then loads the saved file into the window. An export gathers the loaded charts, takes the
// format from the save dialog's filter, turns charts into path and text pairs and writes them in
// order. An empty path from a file dialog ends either one without a message.
constexpr const char* kTableFilter =
    "Roll tables (*.json *.csv *.tsv *.md *.txt)|*.json;*.csv;*.tsv;*.md;*.txt|All Files (*.*)|*.*";
// The order is tied to formatOfFilter, which counts these entries from 1: Foundry 1, Markdown 2,
// CSV 3.
constexpr const char* kExportFilter =
    "Foundry VTT roll table (*.json)|*.json|Markdown lookup table (*.md)|*.md|CSV (*.csv)|*.csv";

// The extension is expected to bring its own dot: ".oem" gives the pattern "*.oem".
std::string chartFilter(ix::ImportKind kind) {
    const std::string ext = ix::chartExtension(kind);
    return "Olvar Encounter Charts (*" + ext + ")|*" + ext + "|All Files (*.*)|*.*";
}

// Changes its own copy, one character for one, so "Hills/North: 2" becomes "Hills-North- 2". It is
// meant for a bare name, as a path would lose its folders.
std::string withoutSeparators(std::string name) {
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return name;
}

// Writes every file or none is told: the first failure stops and says why.
bool writeAll(Messages& messages, const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [path, text] : files) {
        std::string why;
        // Nothing here removes the files written before a failing one, and the later ones are not
        // tried.
        if (!ix::writeFileAtomically(path, text, why)) {
            std::string message = "Error writing " + path;
            message += ": " + why;
            messages.showMessage(message);
            return false;
        }
    }
    return true;
}

// Each step can end the import early, and nothing reaches the disk or the window until the preview
// is accepted and a target is chosen.
void importChart(EncountersWindow& window) {
    GuiPlatform& platform = window.platform();
    const std::string source = platform.chooseOpenFile({"Import Chart", "", kTableFilter, 1, {}});
    if (source.empty()) return;
    const ChartFileRead file = readChartFile(source);
    if (!file.ok) {
        platform.showMessage("Error opening " + source + ": " +
                             (file.why.empty() ? file.description : file.why));
        return;
    }
    ImportChartDialog dialog(source, file.bytes, &window);
    // An accepted dialog can still hold a failed import, which has no chart to save.
    if (dialog.exec() != QDialog::Accepted || dialog.result().failure) return;
    const ix::ImportKind kind = dialog.kind();
    const std::filesystem::path sourcePath(source);
    // The suggestion stays beside the source and swaps only the last extension:
    // "tables/hills.v2.csv" suggests "hills.v2" plus the chart extension, in "tables".
    const std::string initial =
        (sourcePath.parent_path() / (sourcePath.stem().string() + ix::chartExtension(kind)))
            .string();
    const std::string target =
        platform.chooseSaveFile({"Save Chart", initial, chartFilter(kind), 1, {}});
    if (target.empty()) return;
    // The window is handed only a path below, so the chart must be on disk first. After a failed
    // write, which writeAll has already reported, the window keeps what it had.
    if (!writeAll(platform, {{target, dialog.result().fileText}})) return;
    // Into its slot, as a chart dropped on the window: by its extension, or for an .oem file
    // the slot or season asked for.
    window.loadDroppedChart(target);
}

// Strips trailing spaces only, so that captions and fallback names do not carry a slot name's
// padding.
std::string trimmedName(ChartSlot slot) {
    std::string name = ChartName(slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Pairs the text shown in the chart picker with the chart it stands for, so the picked index leads
// straight to the chart.
struct Loaded {
    std::string caption;
    ix::ExportChart chart;
};

// Lists the slot charts in kChartSlots order, then the weather charts by season unless regionOnly
// is set. A chart without rows counts as not loaded and is left out, so the result can be empty.
std::vector<Loaded> loadedCharts(EncountersWindow& window, bool regionOnly) {
    std::vector<Loaded> out;
    const ChartStore& store = window.session().store();
    for (const ChartSlot slot : kChartSlots) {
        const ChartRecord& record = store.charts[slot];
        if (record.rows.empty()) continue;
        ix::ExportChart chart;
        chart.kind = ix::kindOf(slot);
        chart.record = record;
        // A chart with no file name is exported under its slot's name.
        chart.name = record.fileName.empty() ? trimmedName(slot)
                                             : ix::exportName(record.fileName, chart.kind);
        out.push_back({trimmedName(slot) + ": " + record.fileName, std::move(chart)});
    }
    // The weather charts take no part in a region export.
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

// Must follow the order of kExportFilter. An index outside 1 to 3 gives no format, and
// exportCharts then writes nothing.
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
    // Only the folder of the chosen path is used here. The chart or table name is cleaned first,
    // since a slash in it would otherwise be read as a folder.
    auto beside = [&](const std::string& name) {
        return (folder / (withoutSeparators(name) + ix::exportExtension(format))).string();
    };
    if (format == ix::ExportFormat::Csv) {
        for (const ix::ExportChart& chart : charts) {
            ix::ExportOutcome o = ix::exportCsv(chart);
            // Each chart's notices are added to those before it, so one message can cover the
            // whole export.
            notices.insert(notices.end(), o.notices.begin(), o.notices.end());
            // A single chart goes to the very path the user chose. With two or more, each file
            // takes its chart's name and the chosen file name is not used.
            files.emplace_back(charts.size() == 1 ? chosen : beside(chart.name), o.text);
        }
        return files;
    }
    ix::ExportOutcome o = format == ix::ExportFormat::Foundry ? ix::exportFoundry(charts)
                                                              : ix::exportMarkdown(charts);
    notices = o.notices;
    // A single table falls through to the chosen path below, as Markdown does for any number of
    // charts.
    if (format == ix::ExportFormat::Foundry && o.parts.size() > 1) {
        // The VTT imports one table a file.
        for (const auto& [name, text] : o.parts) files.emplace_back(beside(name), text);
        return files;
    }
    files.emplace_back(chosen, o.text);
    return files;
}

// Shared end of both exports: asks for the target, builds all the texts before the first write,
// then reports the result. A failed write ends it without the success message.
void exportCharts(EncountersWindow& window, const std::vector<ix::ExportChart>& charts,
                  const std::string& initialName) {
    GuiPlatform& platform = window.platform();
    const SaveTarget target =
        platform.chooseSaveTarget({"Export", initialName, kExportFilter, 1, {}});
    if (target.path.empty()) return;
    const std::optional<ix::ExportFormat> format = formatOfFilter(target.filterIndex);
    if (!format) return;
    std::vector<ix::Notice> notices;
    const auto files = exportFiles(charts, *format, target.path, notices);
    if (!writeAll(platform, files)) return;
    std::string written;
    // Lists the paths really written, which can differ from the chosen one when the export was
    // split into several files.
    for (const auto& file : files) written += "\n" + file.first;
    std::string detail;
    for (const ix::Notice& n : notices) detail += n.item + ": " + n.message + "\n";
    // The detail box is used only when a conversion left notices, one line for each.
    if (detail.empty())
        platform.showMessage("Exported to:" + written);
    else
        platform.showMessageWithDetail("Exported to:" + written, detail);
}

void exportChart(EncountersWindow& window) {
    std::vector<Loaded> loaded = loadedCharts(window, false);
    if (loaded.empty()) {
        window.platform().showMessage("No chart is loaded.");
        return;
    }
    std::vector<std::string> captions;
    captions.reserve(loaded.size());
    for (const Loaded& l : loaded) captions.push_back(l.caption);
    const int choice = window.platform().chooseItem("Export which chart?", captions);
    // A negative index means nothing was picked; the upper bound keeps the lookup below inside the
    // list.
    if (choice < 0 || choice >= static_cast<int>(loaded.size())) return;
    const ix::ExportChart& chart = loaded[static_cast<std::size_t>(choice)].chart;
    // The .json ending agrees with the first filter, Foundry, which exportCharts preselects.
    exportCharts(window, {chart}, withoutSeparators(chart.name) + ".json");
}

void exportRegion(EncountersWindow& window) {
    std::vector<ix::ExportChart> charts;
    // The list is a temporary that lives until the loop ends, so its charts can be moved out
    // instead of copied.
    for (Loaded& l : loadedCharts(window, true)) charts.push_back(std::move(l.chart));
    if (charts.empty()) {
        window.platform().showMessage("No chart is loaded.");
        return;
    }
    const std::string& mainFile = window.session().store().charts[kMainSlot].fileName;
    // A main chart from "hills.oem" suggests "hills.json"; without a file name the suggestion is
    // "Region.json".
    const std::string stem =
        mainFile.empty() ? "Region" : std::filesystem::path(mainFile).stem().string();
    exportCharts(window, charts, stem + ".json");
}

// The window owns the action and is also the connection's context, so the captured reference is
// not used after the window is gone. The object name lets other code find the action.
QAction* fileEntry(EncountersWindow& window, QMenu* file, QAction* before, const char* name,
                   const QString& text, void (*run)(EncountersWindow&)) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    file->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, &window, [&window, run] { run(window); });
    return action;
}

}  // namespace

void addInterchangeActions(EncountersWindow& window) {
    auto* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
    if (file == nullptr) return;
    // The entries stand in their own group above Save Result.
    const QList<QAction*> actions = file->actions();
    const auto at = actions.indexOf(window.commands().save);
    // The entries are placed before the action just above Save. If Save is first or missing,
    // indexOf gives 0 or -1, the pointer stays null and the entries are appended.
    QAction* separator = at > 0 ? actions.at(at - 1) : nullptr;
    fileEntry(window, file, separator, "actionImportChart", QObject::tr("&Import Chart\u2026"),
              importChart);
    fileEntry(window, file, separator, "actionExportChart", QObject::tr("&Export Chart\u2026"),
              exportChart);
    fileEntry(window, file, separator, "actionExportRegion", QObject::tr("Export Re&gion\u2026"),
              exportRegion);
    // Relies on exactly three entries having gone in above. If the action moved from 4 to 7, the
    // first entry is at 7 - 3 = 4 and the new separator goes before it.
    if (separator)
        file->insertSeparator(file->actions().at(file->actions().indexOf(separator) - 3));
}

}  // namespace olvar
