// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "session/result_history.h"

namespace olvar {

// The pin and note the session log holds for the result on show.
struct ResultMarks {
    bool pinned = false;
    std::string note;
};

// The state of the commands that move through the results shown and mark the one on show.
struct ResultCommandStates {
    bool back = false;
    bool forward = false;
    // What Undo takes back and Redo brings again ("Clear", "Generate", ...); nothing when there
    // is nothing to take back or bring again.
    std::optional<std::string> undo;
    std::optional<std::string> redo;
    // Only a result kept in the log can bear marks: Pin and Note are enabled for it alone.
    bool markable = false;
    bool pinned = false;
    bool noted = false;

    friend bool operator==(const ResultCommandStates&, const ResultCommandStates&) = default;
};

// The commands' state for this history and the result on show, markable when it is kept in an
// open log; a result that is not markable shows no marks.
ResultCommandStates resultCommandStates(const ResultHistory& history, bool markable,
                                        const ResultMarks& marks);

}  // namespace olvar
