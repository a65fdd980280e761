// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "session/shown_result.h"

namespace olvar {

// What the result view has shown in this session, oldest first, and which of it is on show: Back
// and Forward step through the results in the order they came, each shown again as it was made;
// Undo and Redo take back or bring again a Clear or a result that replaced the one before.
// Moving through the results is not a change that Undo takes back.
//
// Every operation gives what the view is to show afterwards: a result, or nothing for the empty
// document. The oldest results go once more than kMaxResults are kept or their documents hold
// more than kMaxBytes together, and with them the steps Undo could no longer take back.
class ResultHistory {
  public:
    static constexpr std::size_t kMaxResults = 500;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    // A result replaces the one on show (or the empty document). The step is named for Undo by
    // what brought it: "Generate", "Terrain Roll", "Show Log Entry", ...
    const ShownResult* show(ShownResult result, std::string stepName);
    // The view is emptied. Nothing happens, and nothing is to be undone, when it is empty already.
    const ShownResult* clear();

    bool canGoBack() const;
    bool canGoForward() const;
    // The result before (after) the one on show. From the empty document, Back shows the result
    // that was on show last, and Forward the one after it.
    const ShownResult* back();
    const ShownResult* forward();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // What Undo (Redo) would take back (bring again): "Clear", "Generate", ...; empty when
    // nothing.
    std::string undoName() const;
    std::string redoName() const;
    const ShownResult* undo();
    const ShownResult* redo();

    // The result on show; null for the empty document.
    const ShownResult* current() const;
    // The one on show, to be changed where it is (its log id once it has been logged).
    ShownResult* current();
    // The results kept, oldest first, and where the one on show (or the last shown) stands.
    std::size_t size() const { return results_.size(); }
    const ShownResult& at(std::size_t index) const { return results_[index].result; }
    std::optional<std::size_t> shownIndex() const;

  private:
    // A view state: the serial of the result on show, 0 for the empty document.
    using State = std::uint64_t;
    struct Kept {
        std::uint64_t serial;
        ShownResult result;
    };
    struct Step {
        std::string name;
        State before;
        State after;
    };

    const ShownResult* showState(State state);
    std::optional<std::size_t> indexOf(State state) const;
    void dropOldest();

    std::deque<Kept> results_;
    std::uint64_t nextSerial_ = 1;
    std::size_t bytes_ = 0;
    State shown_ = 0;
    // The result on show last, which Back and Forward start from while the view is empty.
    State anchor_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

}  // namespace olvar
