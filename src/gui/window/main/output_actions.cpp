// SPDX-License-Identifier: MIT
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "output/document_title.h"
#include "output/save_folder.h"
#include "output/saved_result.h"
#include "rtf/markdown_text.h"
#include "view/result_view.h"
#include "window/copy_save_print/print_result.h"
#include "window/copy_save_print/result_clipboard.h"
#include "window/copy_save_print/save_result.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"

namespace olvar {

// Plain-text receivers get the visible text, word processors the formatted document, web
// editors and note programs its HTML. A selection in the view is copied alone.
void EncountersWindow::copyResult() {
    platform_.setClipboardContents(resultClipboard(*resultView()));
}

void EncountersWindow::copyResultAsMarkdown() {
    const std::string markdown = markdownText(resultView()->model());
    platform_.setClipboardContents({markdown, {}, {}, markdown});
}

// The dialog suggests the main chart's name and today's date, in the folder last saved to, else
// the current folder, else the documents folder: the first of them the user can write, so that
// the shared sample-chart folder of an installed program is never offered.
void EncountersWindow::saveResult() {
    SaveFolders folders;
    folders.lastSaved = platform_.readSetting(settings::kFiles, settings::kSaveFolder, "");
    folders.lastSavedWritable = platform_.folderWritable(folders.lastSaved);
    folders.current = QDir::currentPath().toStdString();
    folders.currentWritable = platform_.folderWritable(folders.current);
    folders.documents = platform_.documentsFolder();
    const std::string folder = saveStartFolder(folders);
    // The name of the main chart the result on show was made with.
    const std::string& mainChart = shown_.parameters.mainChart;
    std::string suggested =
        suggestedSaveName(mainChart == "(none)" ? std::string() : mainChart,
                          QDate::currentDate().toString(Qt::ISODate).toStdString());
    if (!folder.empty())
        suggested = QDir(QString::fromStdString(folder))
                        .filePath(QString::fromStdString(suggested))
                        .toStdString();
    const std::string saved = saveResultAs(platform_, platform_, resultView()->rtf(),
                                           resultView()->plainText(), suggested);
    if (!saved.empty())
        platform_.writeSetting(
            settings::kFiles, settings::kSaveFolder,
            QFileInfo(QString::fromStdString(saved)).absolutePath().toStdString());
}

// The report names the state that produced the result on show.
void EncountersWindow::printResult() {
    printResultReport(platform_, platform_, shown_.rtf, shown_.parameters,
                      documentTitle(shown_.kind, shown_.parameters.mainChart),
                      resultView()->selectionLength() > 0);
}

}  // namespace olvar
