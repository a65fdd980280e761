// SPDX-License-Identifier: MIT
#include "window/main/result_output.h"

#include <utility>

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "output/document_title.h"
#include "output/result_document.h"
#include "output/save_folder.h"
#include "output/saved_result.h"
#include "platform/print_and_save_dialogs.h"
#include "platform/rich_clipboard.h"
#include "ports/file_checks.h"
#include "ports/settings_store.h"
#include "rtf/markdown_text.h"
#include "session/shown_result.h"
#include "view/result_view.h"
#include "window/commands/window_commands.h"
#include "window/copy_save_print/print_result.h"
#include "window/copy_save_print/result_clipboard.h"
#include "window/copy_save_print/save_result.h"
#include "window/settings/saved_state.h"

namespace olvar {

ResultOutput::ResultOutput(const WindowCommands& c, const ResultView& view,
                           std::function<const ShownResult&()> shown, ResultOutputDesktop desktop,
                           QObject* parent)
    : QObject(parent), view_(view), shown_(std::move(shown)), desktop_(desktop) {
    connect(c.copyResult, &QAction::triggered, this, [this] { copy(false); });
    // Edit > Copy takes the view's selection when there is one.
    connect(c.copy, &QAction::triggered, this, [this] {
        if (hasResult(view_.plainText())) copy(true);
    });
    connect(c.copyMarkdown, &QAction::triggered, this, &ResultOutput::copyAsMarkdown);
    connect(c.print, &QAction::triggered, this, &ResultOutput::print);
    connect(c.save, &QAction::triggered, this, &ResultOutput::save);
}

// Plain-text receivers get the visible text, word processors the formatted document, web
// editors and note programs its HTML. A selection in the view is copied alone.
void ResultOutput::copy(bool selectionFirst) {
    desktop_.clipboard.setClipboardContents(resultClipboard(view_, selectionFirst));
}

void ResultOutput::copyAsMarkdown() {
    const std::string markdown = markdownText(view_.model());
    desktop_.clipboard.setClipboardContents({markdown, {}, {}, markdown});
}

// The dialog suggests the main chart's name and today's date, in the folder last saved to, else
// the current folder, else the documents folder: the first of them the user can write, so that
// the shared sample-chart folder of an installed program is never offered.
void ResultOutput::save() {
    SaveFolders folders;
    folders.lastSaved = desktop_.settings.readSetting(settings::kFiles, settings::kSaveFolder, "");
    folders.lastSavedWritable = desktop_.files.folderWritable(folders.lastSaved);
    folders.current = QDir::currentPath().toStdString();
    folders.currentWritable = desktop_.files.folderWritable(folders.current);
    folders.documents = desktop_.files.documentsFolder();
    const std::string folder = saveStartFolder(folders);
    // The name of the main chart the result on show was made with.
    const std::string& mainChart = shown_().parameters.mainChart;
    std::string suggested =
        suggestedSaveName(mainChart == "(none)" ? std::string() : mainChart,
                          QDate::currentDate().toString(Qt::ISODate).toStdString());
    if (!folder.empty())
        suggested = QDir(QString::fromStdString(folder))
                        .filePath(QString::fromStdString(suggested))
                        .toStdString();
    const std::string saved = saveResultAs(desktop_.dialogs, desktop_.messages, view_.rtf(),
                                           view_.plainText(), suggested);
    if (!saved.empty())
        desktop_.settings.writeSetting(
            settings::kFiles, settings::kSaveFolder,
            QFileInfo(QString::fromStdString(saved)).absolutePath().toStdString());
}

// The report names the state that produced the result on show.
void ResultOutput::print() {
    const ShownResult& shown = shown_();
    printResultReport(desktop_.dialogs, desktop_.messages, shown.rtf, shown.parameters,
                      documentTitle(shown.kind, shown.parameters.mainChart),
                      view_.selectionLength() > 0);
}

}  // namespace olvar
