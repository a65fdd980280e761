// SPDX-License-Identifier: MIT
// The state of Back, Forward, Undo, Redo, Pin and Note as the results shown and the marks of the
// one on show give it.
#include "session/result_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace olvar {
namespace {

ShownResult someResult(const std::string& text) {
    ShownResult shown;
    shown.rtf = "{\\rtf1 " + text + "}";
    return shown;
}

struct StateCase {
    const char* what;
    int shown;     // results shown, one after another
    bool cleared;  // then Clear
    int undone;    // then Undo this often
    bool markable;
    ResultMarks marks;
    ResultCommandStates expected;
};

TEST(ResultCommandStates, FollowTheHistoryAndTheMarks) {
    const StateCase cases[] = {
        {"nothing shown", 0, false, 0, false, {}, {}},
        {"one result", 1, false, 0, false, {}, {false, false, "Roll", std::nullopt}},
        {"two results", 2, false, 0, false, {}, {true, false, "Roll", std::nullopt}},
        {"two results, one undone", 2, false, 1, false, {}, {false, true, "Roll", "Roll"}},
        {"a result cleared", 1, true, 0, false, {}, {true, false, "Clear", std::nullopt}},
        {"a logged result, pinned and noted",
         1,
         false,
         0,
         true,
         {true, "wolves at dusk"},
         {false, false, "Roll", std::nullopt, true, true, true}},
        {"a logged result without marks",
         1,
         false,
         0,
         true,
         {},
         {false, false, "Roll", std::nullopt, true, false, false}},
        // Marks the log holds for a result that can bear none are not shown.
        {"marks of a result not markable",
         1,
         false,
         0,
         false,
         {true, "wolves"},
         {false, false, "Roll", std::nullopt, false, false, false}},
    };
    for (const StateCase& c : cases) {
        ResultHistory history;
        for (int i = 0; i < c.shown; ++i) history.show(someResult(std::to_string(i)), "Roll");
        if (c.cleared) history.clear();
        for (int i = 0; i < c.undone; ++i) history.undo();
        const ResultCommandStates states = resultCommandStates(history, c.markable, c.marks);
        EXPECT_EQ(states.back, c.expected.back) << c.what;
        EXPECT_EQ(states.forward, c.expected.forward) << c.what;
        EXPECT_EQ(states.undo, c.expected.undo) << c.what;
        EXPECT_EQ(states.redo, c.expected.redo) << c.what;
        EXPECT_EQ(states.markable, c.expected.markable) << c.what;
        EXPECT_EQ(states.pinned, c.expected.pinned) << c.what;
        EXPECT_EQ(states.noted, c.expected.noted) << c.what;
    }
}

}  // namespace
}  // namespace olvar
