// SPDX-License-Identifier: MIT
// What the log window's buttons do with the selected entries: copy, save and print them as one
// document, show one in the result view, pin them, note one, delete them, or clear the log.
#include "window/tools/session_log/session_log_window.h"

#include <algorithm>

#include <QPrinter>
#include <QTreeWidget>

#include "common/ascii_case.h"
#include "log/session_log.h"
#include "output/document_limit.h"
#include "platform/print_and_save_dialogs.h"
#include "platform/questions.h"
#include "ports/clipboard.h"
#include "view/result_view.h"
#include "window/copy_save_print/whole_file.h"

namespace olvar {

namespace {

// Carries out the log window's commands on the ids that selectedIds() returns. Commands that give
// entries out read them through log_ and pass the result to the clipboard, a file, a printer or
// the result view; commands that change the log write through log_, report a failure and then
// refresh the list. Exceptions from reading are caught and worded by tell(), while writes report
// through a returned text or a WriteOutcome.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The word in what completes the sentence: "read" and "disk full" give "The session log could not
// be read: disk full".
void SessionLogWindow::tell(const std::string& what, const std::string& why) {
    desktop_.questions.showMessage("The session log could not be " + what + ": " + why);
}

// An error hides any notice; a change that succeeded may still carry one, and a plain success says
// nothing.
void SessionLogWindow::tellChange(const log::WriteOutcome& changed) {
    if (!changed.ok())
        tell("changed", changed.error);
    else if (!changed.notice.empty())
        desktop_.questions.showMessage(changed.notice);
}

// A failed read is reported here and gives an empty string, so callers stop on empty without a
// message of their own.
std::string SessionLogWindow::selectedDocument(log::ExportFormat format) {
    try {
        return log::exportEntries(log_->entries(selectedIds()), format);
    } catch (const std::exception& error) {
        tell("read", error.what());
        return {};
    }
}

void SessionLogWindow::copySelected() {
    const std::string text = selectedDocument(log::ExportFormat::Text);
    const std::string rtf = selectedDocument(log::ExportFormat::Rtf);
    // Both forms are set together; an empty RTF document leaves the clipboard as it was.
    if (!rtf.empty()) desktop_.clipboard.setClipboardDocument(text, rtf);
}

void SessionLogWindow::saveSelected() {
    FileDialogRequest request;
    request.title = "Save log entries as";
    request.filter =
        "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt|Markdown (*.md)|*.md|All Files "
        "(*.*)|*.*";
    const std::string path = desktop_.dialogs.chooseSaveFile(request);
    if (path.empty()) return;
    // Lowered for comparing the ending only: "Night.RTF" is saved as RTF under the name as chosen.
    const std::string lower = asciiLowered(path);
    // The ending of the name picks the format, not the filter chosen in the dialog. Plain text
    // covers .txt and endings not tested below.
    log::ExportFormat format = log::ExportFormat::Text;
    if (lower.ends_with(".rtf"))
        format = log::ExportFormat::Rtf;
    else if (lower.ends_with(".md") || lower.ends_with(".markdown"))
        format = log::ExportFormat::Markdown;
    const std::string document = selectedDocument(format);
    if (document.empty()) return;
    // An empty result means the file was written; otherwise the text is what follows "Error" in
    // the message.
    const std::string stage = writeWholeFile(path, document);
    if (!stage.empty()) desktop_.questions.showMessage("Error" + stage + " " + path);
}

// Asks the log for the size alone, before callers load the entries. Exactly kMaxDocumentBytes
// still fits. A failed read also returns false, and since both refusals show a message, callers
// just return.
bool SessionLogWindow::fitsTheView(const std::vector<std::int64_t>& ids) {
    try {
        const std::int64_t bytes = log_->documentBytes(ids);
        if (bytes <= static_cast<std::int64_t>(kMaxDocumentBytes)) return true;
        // The shift gives whole megabytes rounded down: 5,500,000 bytes are reported as 5 MB.
        desktop_.questions.showMessage(
            std::string(ids.size() == 1 ? "The entry holds " : "The entries hold ") +
            std::to_string(bytes >> 20) + " MB, more than the " + kMaxDocumentText +
            " the result view shows and Print lays out. olvar-encounters-cli log export writes "
            "it whole.");
    } catch (const std::exception& error) {
        tell("read", error.what());
    }
    return false;
}

void SessionLogWindow::printSelected() {
    if (!fitsTheView(selectedIds())) return;
    std::vector<log::LogEntry> entries;
    try {
        entries = log_->entries(selectedIds());
    } catch (const std::exception& error) {
        tell("read", error.what());
        return;
    }
    if (entries.empty()) return;
    const std::string rtf = log::exportEntries(entries, log::ExportFormat::Rtf);
    const std::unique_ptr<QPrinter> printer =
        desktop_.dialogs.choosePrinter(false, log::exportTitle(entries));
    // No printer came back from the dialog, so the command ends without a message.
    if (!printer) return;
    // A separate view lays out the pages, so what the main window is showing stays untouched.
    ResultView page;
    page.setRtf(rtf);
    page.printTo(*printer);
    if (printer->printerState() == QPrinter::Error)
        desktop_.questions.showMessage("Print Error: the printer reported a failure.");
}

void SessionLogWindow::showSelected() {
    const std::vector<std::int64_t> ids = selectedIds();
    // The count is tested first, so with none or several selected the log is not asked for a size
    // and no message appears.
    if (ids.size() != 1 || !fitsTheView(ids)) return;
    try {
        const std::vector<log::LogEntry> found = log_->entries(ids);
        if (!found.empty()) emit showInResultView(qs(found.front().rtf), found.front().id);
    } catch (const std::exception& error) {
        tell("read", error.what());
    }
}

void SessionLogWindow::deleteSelected() {
    // Copied before the selection is cleared further down, so the question and the removal concern
    // the same entries.
    const std::vector<std::int64_t> ids = selectedIds();
    if (ids.empty()) return;
    const std::string question = ids.size() == 1 ? "Delete the selected entry from the session log?"
                                                 : "Delete the " + std::to_string(ids.size()) +
                                                       " selected entries from the session log?";
    if (!desktop_.questions.confirm(question, "Delete")) return;
    tvwLog->clearSelection();
    tellChange(log_->remove(ids));
    refresh();
}

// Pins all the selected entries if at least one is unpinned, and unpins them only when all are
// pinned. With pinned, unpinned, pinned the first use pins all three and the next unpins them. The
// note is handed back unchanged because setMarks takes both marks.
void SessionLogWindow::pinSelected() {
    const std::vector<std::int64_t> ids = selectedIds();
    if (ids.empty()) return;
    try {
        const std::vector<log::LogEntry> found = log_->entries(ids);
        const bool pin = std::any_of(found.begin(), found.end(),
                                     [](const log::LogEntry& entry) { return !entry.pinned; });
        for (const log::LogEntry& entry : found)
            if (const std::string why = log_->setMarks(entry.id, pin, entry.note); !why.empty()) {
                tell("changed", why);
                // Entries handled before the failure keep their new mark, and the refresh below
                // lists them as they now are.
                break;
            }
    } catch (const std::exception& error) {
        tell("read", error.what());
    }
    refresh();
    emit marksChanged();
}

void SessionLogWindow::noteSelected() {
    const std::vector<std::int64_t> ids = selectedIds();
    if (ids.size() != 1) return;
    try {
        const std::vector<log::LogEntry> found = log_->entries(ids);
        if (found.empty()) return;
        const std::optional<std::string> note = desktop_.questions.askNote(found.front().note);
        // No value ends the command before anything is written or signalled. An empty note is
        // still a value and is passed to setMarks.
        if (!note) return;
        if (const std::string why = log_->setMarks(ids.front(), found.front().pinned, *note);
            !why.empty())
            tell("changed", why);
    } catch (const std::exception& error) {
        tell("read", error.what());
    }
    // Reached after a failed write too, so the list is read again from the log either way.
    refresh();
    emit marksChanged();
}

void SessionLogWindow::clearAll() {
    // This command does not depend on a selection, so a missing log is caught here, before the
    // question is asked.
    if (log_ == nullptr) return;
    if (!desktop_.questions.confirm("Delete every entry of every session from the session log?",
                                    "Delete All"))
        return;
    tellChange(log_->clear());
    refresh();
}

}  // namespace olvar
