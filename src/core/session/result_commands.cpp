// SPDX-License-Identifier: MIT
#include "session/result_commands.h"

namespace olvar {

// Reads the history's state into plain values; an undo or redo name is set only when such a step
// exists, so an empty optional, not an empty string, means there is none.
ResultCommandStates resultCommandStates(const ResultHistory& history, bool markable,
                                        const ResultMarks& marks) {
    ResultCommandStates states;
    states.back = history.canGoBack();
    states.forward = history.canGoForward();
    if (history.canUndo()) states.undo = history.undoName();
    if (history.canRedo()) states.redo = history.redoName();
    states.markable = markable;
    states.pinned = markable && marks.pinned;
    states.noted = markable && !marks.note.empty();
    return states;
}

}  // namespace olvar
