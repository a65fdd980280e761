// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include <QObject>

#include "output/print_report.h"
#include "session/result_commands.h"
#include "session/result_history.h"
#include "session/shown_result.h"

namespace olvar {

class Questions;
class SessionLogHook;
class WindowCommands;

// The results the window has shown: Back and Forward through them, Undo and Redo of a Clear or of
// a result replacing the one before, and the pin and note of the result on show. The history is
// the session core's; this holds what is on show and tells the window what to put in the view.
class ResultNavigation : public QObject {
    Q_OBJECT
  public:
    // The empty document reports the parameters the controls give when it shows.
    ResultNavigation(const WindowCommands& commands, SessionLogHook& log, Questions& questions,
                     std::function<ReportParameters()> currentParameters, QObject* parent);

    // A result replaces the one on show; the step is named for Undo by what brought it.
    void show(ShownResult result, std::string stepName);
    // What Undo names a result of this kind replacing the one before.
    static std::string stepNameOf(ResultKind kind);
    // The result on show has been appended to the log as this entry.
    void logged(std::int64_t id);
    // The pins and notes of the log have changed elsewhere.
    void reread();
    // The empty document on show takes the parameters the controls give now.
    void takeCurrentParameters();

    const ShownResult& shown() const { return shown_; }
    const ResultHistory& history() const { return history_; }
    const ResultMarks& marks() const { return marks_; }

  signals:
    // The view is to show this document.
    void showing(const std::string& rtf);
    // The history, the result on show or its marks changed: the commands follow.
    void changed();
    // The result on show has been pinned or noted in the log.
    void marked();

  private:
    void showInView(const ShownResult* result);
    void step(bool can, const ShownResult* (ResultHistory::*move)());
    void togglePin(bool pinned);
    void editNote();

    SessionLogHook& log_;
    Questions& questions_;
    std::function<ReportParameters()> currentParameters_;
    ResultHistory history_;
    ShownResult shown_;
    // The marks of the result on show, as the log holds them.
    ResultMarks marks_;
};

}  // namespace olvar
