// SPDX-License-Identifier: MIT
// The results the window has shown: Back and Forward through them, Undo and Redo of a Clear or of
// a result replacing the one before, and the pin and note of the result on show. The history is
// the session core's; the window shows what it gives.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "log/log_entry.h"
#include "log/session_log.h"
#include "output/result_document.h"
#include "session/result_commands.h"
#include "view/result_view.h"
#include "window/commands/window_commands.h"
#include "window/main/main_window.h"
#include "window/panels/main_chart_panel.h"

namespace olvar {

namespace {

// What Undo names a result replacing the one before after.
std::string stepNameOf(ResultKind kind) {
    switch (kind) {
        case ResultKind::Generate:
            return "Generate";
        case ResultKind::Main:
            return "Main Chart Roll";
        case ResultKind::Social:
            return "Social/Culture Roll";
        case ResultKind::Vegetation:
            return "Vegetation Roll";
        case ResultKind::Water:
            return "Water Source Roll";
        case ResultKind::Terrain:
            return "Terrain Roll";
        case ResultKind::Weather:
            return "Weather Roll";
        case ResultKind::Dice:
            return "Dice Roll";
        case ResultKind::Journey:
            return "Journey";
    }
    return "Result";
}

}  // namespace

void EncountersWindow::showResult(const SessionResult& result) {
    showInView(history_.show(shownResultOf(result), stepNameOf(result.kind)));
}

void EncountersWindow::showLoggedEntry(const log::LogEntry& entry) {
    showInView(history_.show(shownResultOf(entry), "Show Log Entry"));
}

void EncountersWindow::showInView(const ShownResult* result) {
    // What is on show is known before the view changes, which brings the command states after it.
    if (result != nullptr) {
        shown_ = *result;
    } else {
        shown_ = {resultDocument(kNoEncountersGenerated), currentParameters()};
    }
    readShownMarks();
    resultView()->setRtf(shown_.rtf);
    syncResultActions();
}

void EncountersWindow::goBack() {
    if (history_.canGoBack()) showInView(history_.back());
}

void EncountersWindow::goForward() {
    if (history_.canGoForward()) showInView(history_.forward());
}

void EncountersWindow::undoResult() {
    if (history_.canUndo()) showInView(history_.undo());
}

void EncountersWindow::redoResult() {
    if (history_.canRedo()) showInView(history_.redo());
}

void EncountersWindow::readShownMarks() {
    shownPinned_ = false;
    shownNote_.clear();
    if (shown_.logId == 0 || recorder_.log() == nullptr) return;
    try {
        const std::vector<log::LogEntry> found =
            recorder_.log()->entries(std::vector<std::int64_t>{shown_.logId});
        if (found.empty()) return;
        shownPinned_ = found.front().pinned;
        shownNote_ = found.front().note;
    } catch (const std::exception&) {
        // A log that cannot be read shows no marks; marking then says why.
    }
}

void EncountersWindow::sessionLogMarksChanged() {
    readShownMarks();
    syncResultActions();
}

void EncountersWindow::syncResultActions() {
    const bool markable = shown_.logId != 0 && hasResult() && recorder_.log() != nullptr;
    commands_->follow(resultCommandStates(history_, markable, {shownPinned_, shownNote_}));
}

void EncountersWindow::togglePin(bool pinned) {
    log::SessionLog* log = sessionLog();
    if (shown_.logId == 0 || log == nullptr) return;
    if (const std::string why = log->setMarks(shown_.logId, pinned, shownNote_); !why.empty())
        platform_.showMessage("The result could not be pinned: " + why);
    readShownMarks();
    syncResultActions();
    emit sessionLogChanged();
}

void EncountersWindow::editNote() {
    log::SessionLog* log = sessionLog();
    if (shown_.logId == 0 || log == nullptr) return;
    const std::optional<std::string> note = platform_.askNote(shownNote_);
    if (!note) return;
    if (const std::string why = log->setMarks(shown_.logId, shownPinned_, *note); !why.empty())
        platform_.showMessage("The note could not be kept: " + why);
    readShownMarks();
    syncResultActions();
    emit sessionLogChanged();
}

bool EncountersWindow::handleUndoKeys(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    if (!undo && !redo) return false;
    // The result view holds no typing of its own to undo.
    if (watched == resultView()) return true;
    const auto* combo = qobject_cast<QComboBox*>(mainChart_->hoursBox());
    QLineEdit* hours = combo != nullptr ? combo->lineEdit() : nullptr;
    if (hours == nullptr || (watched != hours && watched != combo)) return false;
    // Left unaccepted, the key goes on to the window's Undo or Redo.
    return (undo && !hours->isUndoAvailable()) || (redo && !hours->isRedoAvailable());
}

}  // namespace olvar
