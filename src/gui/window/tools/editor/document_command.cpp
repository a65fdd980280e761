// SPDX-License-Identifier: MIT
#include "window/tools/editor/document_command.h"

#include <utility>

namespace olvar {

DocumentCommand::DocumentCommand(const QString& text, editing::ChartDocument before,
                                 editing::ChartDocument after, int mergeId, Show show)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeId_(mergeId),
      show_(std::move(show)) {}

void DocumentCommand::undo() {
    show_(before_);
}

// QUndoStack::push() calls this as well, so pushing a command already shows the chart after the
// edit.
void DocumentCommand::redo() {
    show_(after_);
}

// Keeps before_ and takes over the later after_: A to B and B to C become A to C.
bool DocumentCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const DocumentCommand*>(other);
    if (!next || next->mergeId_ != mergeId_) return false;
    after_ = next->after_;
    return true;
}

}  // namespace olvar
