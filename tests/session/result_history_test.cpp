// SPDX-License-Identifier: MIT
// The results the view has shown: Back and Forward through them, Undo and Redo of Clear and of a
// result replacing the one before.
#include "session/result_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace olvar {
namespace {

ShownResult result(const std::string& text) {
    ShownResult shown;
    shown.rtf = "{\\rtf1 " + text + "}";
    shown.kind = text;
    return shown;
}

// What the view shows: the result's name, or "-" for the empty document.
std::string named(const ShownResult* shown) {
    return shown == nullptr ? "-" : shown->kind;
}

// Runs the operations, one word each ("show:A", "clear", "back", "forward", "undo", "redo"), and
// gives what the view showed after each, space-separated.
std::string run(ResultHistory& history, const std::string& operations) {
    std::istringstream words(operations);
    std::string word;
    std::string shown;
    while (words >> word) {
        const ShownResult* now = nullptr;
        if (word.starts_with("show:"))
            now = history.show(result(word.substr(5)), "Roll " + word.substr(5));
        else if (word == "clear")
            now = history.clear();
        else if (word == "back")
            now = history.back();
        else if (word == "forward")
            now = history.forward();
        else if (word == "undo")
            now = history.undo();
        else if (word == "redo")
            now = history.redo();
        else
            ADD_FAILURE() << "no operation " << word;
        EXPECT_EQ(named(now), named(history.current())) << word;
        shown += (shown.empty() ? "" : " ") + named(now);
    }
    return shown;
}

struct Case {
    const char* operations;
    const char* shown;
    const char* undoName;  // what Undo names afterwards
    const char* redoName;
};

class HistoryCase : public ::testing::TestWithParam<Case> {};

TEST_P(HistoryCase, ShowsWhatTheOperationsLeaveOnShow) {
    ResultHistory history;
    EXPECT_EQ(run(history, GetParam().operations), GetParam().shown);
    EXPECT_EQ(history.undoName(), GetParam().undoName);
    EXPECT_EQ(history.redoName(), GetParam().redoName);
    EXPECT_EQ(history.canUndo(), !std::string(GetParam().undoName).empty());
    EXPECT_EQ(history.canRedo(), !std::string(GetParam().redoName).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HistoryCase,
    ::testing::Values(
        // Nothing shown yet: nothing to step to or take back.
        Case{"back forward undo redo clear", "- - - - -", "", ""},
        // Back and Forward walk the results in the order they came and stop at either end.
        Case{"show:A show:B show:C back back back forward forward forward", "A B C B A A B C C",
             "Roll C", ""},
        // Moving is not undone: Undo takes back the last replacement, from wherever one stands.
        Case{"show:A show:B back undo", "A B A A", "Roll A", "Roll B"},
        // A Clear is undone and redone.
        Case{"show:A clear undo redo", "A - A -", "Clear", ""},
        // A thirteenth result cleared by a slip comes back, then each replacement is taken back
        // in turn down to the empty document, and redone.
        Case{"show:A show:B clear undo undo undo redo redo redo", "A B - B A - A B -", "Clear", ""},
        // A new result after an Undo leaves nothing to redo; the result taken back stays
        // reachable by Back.
        Case{"show:A show:B undo show:C back back", "A B A C B A", "Roll C", ""},
        // From the empty document Back shows the result cleared, Forward the one after it.
        Case{"show:A show:B back clear back", "A B A - A", "Clear", ""},
        Case{"show:A show:B back clear forward", "A B A - B", "Clear", ""},
        // Clearing the empty document is nothing to undo.
        Case{"show:A clear clear undo", "A - - A", "Roll A", "Clear"}));

TEST(ResultHistory, AResultShownAgainIsTheOneKeptWithItsOwnParameters) {
    ResultHistory history;
    ShownResult greywood = result("Greywood");
    greywood.parameters.mainChart = "Greywood Marches";
    greywood.parameters.hours = "6";
    ShownResult fenmoor = result("Fenmoor");
    fenmoor.parameters.mainChart = "Fenmoor";
    history.show(greywood, "Generate");
    history.show(fenmoor, "Generate");
    const ShownResult* back = history.back();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->parameters.mainChart, "Greywood Marches");
    EXPECT_EQ(back->parameters.hours, "6");
    EXPECT_EQ(back->rtf, greywood.rtf);
    ASSERT_EQ(history.shownIndex(), 0u);
    EXPECT_EQ(history.at(1).parameters.mainChart, "Fenmoor");
}

TEST(ResultHistory, ALongEveningKeepsTheNewestResults) {
    ResultHistory history;
    const std::size_t count = ResultHistory::kMaxResults + 10;
    for (std::size_t i = 1; i <= count; ++i) history.show(result(std::to_string(i)), "Generate");
    ASSERT_EQ(history.size(), ResultHistory::kMaxResults);
    const std::string oldest = std::to_string(count - ResultHistory::kMaxResults + 1);
    EXPECT_EQ(named(&history.at(0)), oldest);
    while (history.canGoBack()) history.back();
    EXPECT_EQ(named(history.current()), oldest);
    // Undo goes back as far as a result is kept to show.
    while (history.canUndo()) history.undo();
    EXPECT_EQ(named(history.current()), oldest);
}

TEST(ResultHistory, DocumentsPastTheByteBoundGoOldestFirst) {
    ResultHistory history;
    const std::string big(ResultHistory::kMaxBytes / 2 - 1000, 'x');
    for (const char* name : {"A", "B", "C", "D"}) {
        ShownResult shown = result(name);
        shown.rtf += big;
        history.show(std::move(shown), "Generate");
    }
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(named(&history.at(0)), "C");
    EXPECT_EQ(run(history, "back back forward undo undo"), "C C D C C");
    EXPECT_FALSE(history.canUndo());
}

TEST(ResultHistory, TheResultOnShowCanTakeItsLogId) {
    ResultHistory history;
    history.show(result("A"), "Generate");
    history.current()->logId = 42;
    history.show(result("B"), "Generate");
    EXPECT_EQ(history.back()->logId, 42);
}

}  // namespace
}  // namespace olvar
