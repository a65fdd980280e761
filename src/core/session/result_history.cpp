// SPDX-License-Identifier: MIT
#include "session/result_history.h"

#include <algorithm>
#include <utility>

namespace olvar {

// Keeps the shown results in the order of their growing serials and each change of view as a step
// between two serials, with 0 for the empty document. Showing and clearing push a step and empty
// the redo stack; undo and redo pass a step from one stack to the other and go to its earlier or
// later state. Back and forward move along the results without touching either stack. Steps name
// serials, not positions, so they stay right when old results leave the front.
const ShownResult* ResultHistory::show(ShownResult result, std::string stepName) {
    const State before = shown_;
    const State serial = nextSerial_++;
    // The size is taken before the next line moves the document away.
    bytes_ += result.rtf.size();
    results_.push_back({serial, std::move(result)});
    undo_.push_back({std::move(stepName), before, serial});
    redo_.clear();
    shown_ = anchor_ = serial;
    dropOldest();
    return current();
}

const ShownResult* ResultHistory::clear() {
    if (shown_ == 0) return nullptr;
    undo_.push_back({"Clear", shown_, 0});
    redo_.clear();
    // The anchor is left alone, so back() can still find the result just cleared.
    shown_ = 0;
    return nullptr;
}

// The binary search needs ascending serials, which holds because results are only added at the
// back and removed at the front.
std::optional<std::size_t> ResultHistory::indexOf(State state) const {
    if (state == 0) return std::nullopt;
    const auto found =
        std::lower_bound(results_.begin(), results_.end(), state,
                         [](const Kept& kept, State serial) { return kept.serial < serial; });
    if (found == results_.end() || found->serial != state) return std::nullopt;
    return static_cast<std::size_t>(found - results_.begin());
}

std::optional<std::size_t> ResultHistory::shownIndex() const {
    return indexOf(shown_ != 0 ? shown_ : anchor_);
}

bool ResultHistory::canGoBack() const {
    const std::optional<std::size_t> at = indexOf(shown_ != 0 ? shown_ : anchor_);
    if (!at) return false;
    // From the empty document the anchored result itself is the target, so even index 0 will do.
    return shown_ == 0 || *at > 0;
}

bool ResultHistory::canGoForward() const {
    const std::optional<std::size_t> at = indexOf(shown_ != 0 ? shown_ : anchor_);
    return at && *at + 1 < results_.size();
}

const ShownResult* ResultHistory::back() {
    if (!canGoBack()) return current();
    const std::size_t at = *indexOf(shown_ != 0 ? shown_ : anchor_);
    // With the result at index 2 on show this goes to index 1; after a clear it goes to index 2
    // again.
    return showState(results_[shown_ == 0 ? at : at - 1].serial);
}

const ShownResult* ResultHistory::forward() {
    if (!canGoForward()) return current();
    const std::size_t at = *indexOf(shown_ != 0 ? shown_ : anchor_);
    return showState(results_[at + 1].serial);
}

std::string ResultHistory::undoName() const {
    return undo_.empty() ? std::string() : undo_.back().name;
}

std::string ResultHistory::redoName() const {
    return redo_.empty() ? std::string() : redo_.back().name;
}

const ShownResult* ResultHistory::undo() {
    if (undo_.empty()) return current();
    Step step = std::move(undo_.back());
    undo_.pop_back();
    const State before = step.before;
    redo_.push_back(std::move(step));
    return showState(before);
}

const ShownResult* ResultHistory::redo() {
    if (redo_.empty()) return current();
    Step step = std::move(redo_.back());
    redo_.pop_back();
    const State after = step.after;
    undo_.push_back(std::move(step));
    return showState(after);
}

const ShownResult* ResultHistory::showState(State state) {
    // A serial that is no longer kept shows as the empty document, and the anchor then stays where
    // it was.
    shown_ = indexOf(state) ? state : 0;
    if (shown_ != 0) anchor_ = shown_;
    return current();
}

const ShownResult* ResultHistory::current() const {
    const std::optional<std::size_t> at = indexOf(shown_);
    return at ? &results_[*at].result : nullptr;
}

// A change made through this pointer must not alter the size of rtf: dropOldest() subtracts the
// size it finds then from the total added in show().
ShownResult* ResultHistory::current() {
    const std::optional<std::size_t> at = indexOf(shown_);
    return at ? &results_[*at].result : nullptr;
}

void ResultHistory::dropOldest() {
    bool dropped = false;
    // The one on show is the newest, which stays.
    while (results_.size() > 1 && (results_.size() > kMaxResults || bytes_ > kMaxBytes)) {
        bytes_ -= results_.front().result.rtf.size();
        results_.pop_front();
        dropped = true;
    }
    if (!dropped) return;
    // A step that would bring back a result no longer kept goes with it, and so do the steps
    // before it: Undo takes back changes in their order.
    const auto gone = [this](const Step& step) {
        return (step.before != 0 && !indexOf(step.before)) ||
               (step.after != 0 && !indexOf(step.after));
    };
    // The search runs from the newest step back, and base() points just past the one found. If
    // result 1 is dropped from steps 0-1, 1-2 and 2-3, the first two go and 2-3 stays. The redo
    // stack needs no such care, since show() has just emptied it.
    const auto lastGone = std::find_if(undo_.rbegin(), undo_.rend(), gone);
    undo_.erase(undo_.begin(), lastGone.base());
    if (!indexOf(anchor_)) anchor_ = 0;
}

}  // namespace olvar
