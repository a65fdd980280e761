// SPDX-License-Identifier: MIT
#include "window/tools/import_export/import_chart_action.h"

#include <filesystem>
#include <string>

#include "charts/chart_file.h"
#include "interchange/chart_export.h"
#include "ports/file_dialogs.h"
#include "ports/messages.h"
#include "window/main/main_window.h"
#include "window/tools/import_export/import_chart_dialog.h"
#include "window/tools/import_export/write_all.h"

namespace olvar {

namespace {

// Takes a table file through choosing, reading, preview, saving and loading, in that order. A
// cancelled or failed step ends the import, so no file is written before a target is chosen, and
// none is loaded unless it was written. The window loads the saved file by its path, not the
// dialog's result.
constexpr const char* kTableFilter =
    "Roll tables (*.json *.csv *.tsv *.md *.txt)|*.json;*.csv;*.tsv;*.md;*.txt|All Files (*.*)|*.*";
std::string chartFilter(interchange::ImportKind kind) {
    const std::string ext = interchange::chartExtension(kind);
    return "Olvar Encounter Charts (*" + ext + ")|*" + ext + "|All Files (*.*)|*.*";
}

}  // namespace

void importChart(EncountersWindow& window) {
    FileDialogs& dialogs = window.platform();
    Messages& messages = window.platform();
    const std::string source = dialogs.chooseOpenFile({"Import Chart", "", kTableFilter, 1, {}});
    if (source.empty()) return;
    const ChartFileRead file = readChartFile(source);
    if (!file.ok) {
        // The specific reason is preferred, with the general description as fallback.
        messages.showMessage("Error opening " + source + ": " +
                             (file.why.empty() ? file.description : file.why));
        return;
    }
    ImportChartDialog dialog(source, file.bytes, &window);
    // The dialog disables Save on a failed import; this check also keeps a failed result from
    // being written.
    if (dialog.exec() != QDialog::Accepted || dialog.result().failure) return;
    const interchange::ImportKind kind = dialog.kind();
    const std::filesystem::path sourcePath(source);
    // Proposes the source's folder and stem with the chosen kind's extension: "/t/Inn.csv" becomes
    // "/t/Inn" plus that extension.
    const std::string initial = (sourcePath.parent_path() /
                                 (sourcePath.stem().string() + interchange::chartExtension(kind)))
                                    .string();
    const std::string target =
        dialogs.chooseSaveFile({"Save Chart", initial, chartFilter(kind), 1, {}});
    if (target.empty()) return;
    if (!writeAll(messages, {{target, dialog.result().fileText}})) return;
    // Into its slot, as a chart dropped on the window: by its extension, or for an .oem file
    // the slot or season asked for.
    window.loadDroppedChart(target);
}

}  // namespace olvar
