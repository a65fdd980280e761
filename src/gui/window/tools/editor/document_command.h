// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QUndoCommand>

#include "editing/chart_document.h"

namespace olvar {

// One edit of a chart as the undo stack keeps it: the chart before and after. Keystrokes in
// the same cell merge into one edit.
class DocumentCommand : public QUndoCommand {
  public:
    using Show = std::function<void(const editing::ChartDocument&)>;
    DocumentCommand(const QString& text, editing::ChartDocument before,
                    editing::ChartDocument after, int mergeId, Show show);

    void undo() override;
    void redo() override;
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    editing::ChartDocument before_;
    editing::ChartDocument after_;
    int mergeId_;
    Show show_;
};

}  // namespace olvar
