// SPDX-License-Identifier: MIT
#include "window/main/result_navigation.h"

#include <optional>
#include <utility>

#include <QAction>

#include "output/result_document.h"
#include "platform/questions.h"
#include "window/commands/window_commands.h"
#include "window/main/session_log_hook.h"

namespace olvar {

// Keeps a copy of the result on show beside the history it came from, and ties the window's
// commands to both. Back, Forward, Undo, Redo, Clear and show() all end in showInView, which takes
// the entry the history gives, reads its marks from the log and then signals the view and the
// commands. Pin and note go the other way: written to the log first, then read back. The
// parameters callable already runs while shown_ is initialized, so it must be usable at
// construction and its member declared before shown_.
ResultNavigation::ResultNavigation(const WindowCommands& c, SessionLogHook& log,
                                   Questions& questions,
                                   std::function<ReportParameters()> currentParameters,
                                   QObject* parent)
    : QObject(parent),
      log_(log),
      questions_(questions),
      currentParameters_(std::move(currentParameters)),
      shown_{resultDocument(kNoEncountersGenerated), currentParameters_()} {
    connect(c.back, &QAction::triggered, this,
            [this] { step(history_.canGoBack(), &ResultHistory::back); });
    connect(c.forward, &QAction::triggered, this,
            [this] { step(history_.canGoForward(), &ResultHistory::forward); });
    connect(c.undo, &QAction::triggered, this,
            [this] { step(history_.canUndo(), &ResultHistory::undo); });
    connect(c.redo, &QAction::triggered, this,
            [this] { step(history_.canRedo(), &ResultHistory::redo); });
    // The result cleared stays one Undo (or Back) away.
    connect(c.clear, &QAction::triggered, this, [this] { showInView(history_.clear()); });
    connect(c.pin, &QAction::triggered, this, &ResultNavigation::togglePin);
    connect(c.note, &QAction::triggered, this, &ResultNavigation::editNote);
}

std::string ResultNavigation::stepNameOf(ResultKind kind) {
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
    // Reached only by a value outside the kinds listed above.
    return "Result";
}

void ResultNavigation::show(ShownResult result, std::string stepName) {
    showInView(history_.show(std::move(result), std::move(stepName)));
}

// When the move is not possible nothing is emitted, so the view and its marks stay as they are.
void ResultNavigation::step(bool can, const ShownResult* (ResultHistory::*move)()) {
    if (can) showInView((history_.*move)());
}

void ResultNavigation::showInView(const ShownResult* result) {
    // What is on show is known before the view changes, which brings the command states after it.
    if (result != nullptr) {
        shown_ = *result;
    } else {
        shown_ = {resultDocument(kNoEncountersGenerated), currentParameters_()};
    }
    // Read before either signal, so that a slot asking for marks() gets those of the new result;
    // an id of 0 gives empty marks.
    marks_ = log_.marksOf(shown_.logId);
    emit showing(shown_.rtf);
    emit changed();
}

// Every result the view shows is recorded as it appears, so the entry is the one on show.
void ResultNavigation::logged(std::int64_t id) {
    // The history's entry needs the id as well as the copy: coming Back to this result copies the
    // entry again, and without the id its marks could not be found.
    if (ShownResult* current = history_.current()) current->logId = id;
    shown_.logId = id;
    marks_ = {};
    emit changed();
}

void ResultNavigation::reread() {
    marks_ = log_.marksOf(shown_.logId);
    emit changed();
}

void ResultNavigation::takeCurrentParameters() {
    shown_.parameters = currentParameters_();
}

void ResultNavigation::togglePin(bool pinned) {
    // Both marks are written together, so the present note goes along. False means no entry or no
    // log; a failed write still returns true, and rereading then restores the pin the log holds.
    if (!log_.setMarks(shown_.logId, {pinned, marks_.note}, "The result could not be pinned"))
        return;
    reread();
    emit marked();
}

void ResultNavigation::editNote() {
    if (shown_.logId == 0 || log_.log() == nullptr) return;
    const std::optional<std::string> note = questions_.askNote(marks_.note);
    // Only a missing answer stops here; an empty text goes on and replaces the old note.
    if (!note) return;
    log_.setMarks(shown_.logId, {marks_.pinned, *note}, "The note could not be kept");
    reread();
    emit marked();
}

}  // namespace olvar
