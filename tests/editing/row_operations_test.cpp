// SPDX-License-Identifier: MIT
#include "editing/row_operations.h"

#include <gtest/gtest.h>

#include <functional>

namespace olvar::editing {
namespace {

// A secondary chart of the limits given, texts A, B, C, ...
ChartDocument secondary(const std::vector<int>& limits) {
    ChartDocument document(FileKind::Secondary);
    // Each row goes in at the end, and the letter is counted up from A, so the texts stay letters
    // for up to 26 rows. The check is an EXPECT because a gtest ASSERT cannot stand in a function
    // that returns a value.
    for (std::size_t i = 0; i < limits.size(); ++i)
        EXPECT_FALSE(document.insertRow(static_cast<int>(i),
                                        {std::to_string(limits[i]), std::string(1, 'A' + i)}));
    return document;
}

// Joins the fields of each row with commas, so that one comparison covers limits, texts and the
// order of the rows. It reads fields and not the file's bytes; spacing is tested through bytes()
// instead.
std::vector<std::string> rowsOf(const ChartDocument& document) {
    std::vector<std::string> rows;
    for (int r = 0; r < document.rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < document.width(); ++c) row += (c ? "," : "") + document.field(r, c);
        rows.push_back(row);
    }
    return rows;
}

struct OperationCase {
    const char* name;
    std::vector<int> limits;
    // Edits the document in place. An ASSERT inside such a lambda leaves the lambda alone, so the
    // test still goes on to compare the rows.
    std::function<void(ChartDocument&)> operation;
    std::vector<std::string> expected;
};

class RowOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(RowOperation, GivesTheLimits) {
    ChartDocument document = secondary(GetParam().limits);
    GetParam().operation(document);
    EXPECT_EQ(rowsOf(document), GetParam().expected);
}

// The last argument of the operations is the lock. Unlocked, the limits after the changed row move
// by the change in width: 35 to 45 takes 70 to 80. Locked, they stay, and the next row pays: C
// keeps 70 and shrinks from 35 to 25. A row inserted under the lock gets the limit before it, 20,
// and so no width, whatever width was asked for. A row removed under the lock leaves its stretch
// to the next one.
INSTANTIATE_TEST_SUITE_P(
    Secondary, RowOperation,
    ::testing::Values(
        // Widths 20, 15, 35: the middle row widened to 25 pushes the last one on.
        OperationCase{"WidthKeepsTheOthers",
                      {20, 35, 70},
                      [](ChartDocument& d) { ASSERT_FALSE(setWidth(d, 1, 0, 25, false)); },
                      {"20,A", "45,B", "80,C"}},
        OperationCase{"WidthLocked",
                      {20, 35, 70},
                      [](ChartDocument& d) { ASSERT_FALSE(setWidth(d, 1, 0, 25, true)); },
                      {"20,A", "45,B", "70,C"}},
        OperationCase{
            "InsertKeepsTheOthers",
            {20, 35, 70},
            [](ChartDocument& d) { ASSERT_FALSE(insertRowWithWidth(d, 1, "New", 10, false)); },
            {"20,A", "30,New", "45,B", "80,C"}},
        OperationCase{
            "InsertLocked",
            {20, 35, 70},
            [](ChartDocument& d) { ASSERT_FALSE(insertRowWithWidth(d, 1, "New", 10, true)); },
            {"20,A", "20,New", "35,B", "70,C"}},
        OperationCase{
            "InsertAtTheTop",
            {20, 35},
            [](ChartDocument& d) { ASSERT_FALSE(insertRowWithWidth(d, 0, "New", 5, false)); },
            {"5,New", "25,A", "40,B"}},
        OperationCase{"RemoveKeepsTheOthers",
                      {20, 35, 70},
                      [](ChartDocument& d) { removeRowKeepingWidths(d, 1, false); },
                      {"20,A", "55,C"}},
        OperationCase{"RemoveLocked",
                      {20, 35, 70},
                      [](ChartDocument& d) { removeRowKeepingWidths(d, 1, true); },
                      {"20,A", "70,C"}},
        // Widths 20, 15, 35 become 35, 20, 15.
        OperationCase{"MoveKeepsEveryWidth",
                      {20, 35, 70},
                      [](ChartDocument& d) { moveRowKeepingWidths(d, 2, 0, false); },
                      {"35,C", "55,A", "70,B"}},
        OperationCase{"MoveLocked",
                      {20, 35, 70},
                      [](ChartDocument& d) { moveRowKeepingWidths(d, 2, 0, true); },
                      {"70,C", "20,A", "35,B"}},
        // Weights 1:2:1 over 1 to 100; 1:1:1 rounds to 33, 67, 100.
        OperationCase{"Weights",
                      {10, 20, 30},
                      [](ChartDocument& d) {
                          // Each limit is the running sum of the weights over their total: 1, 3
                          // and 4 of 4 give 25, 75 and 100. The old limits 10, 20, 30 play no
                          // part.
                          ASSERT_FALSE(applyWeights(d, 0, {1, 2, 1}, 100));
                      },
                      {"25,A", "75,B", "100,C"}},
        OperationCase{"EvenWeightsAddUp",
                      {10, 20, 30},
                      [](ChartDocument& d) {
                          // The running sum is rounded, not each width: 33.3, 66.7 and 100 become
                          // 33, 67, 100. Three widths rounded on their own would end at 99.
                          ASSERT_FALSE(applyWeights(d, 0, {1, 1, 1}, 100));
                      },
                      {"33,A", "67,B", "100,C"}},
        OperationCase{"ZeroWeightNeverRolls",
                      {10, 20, 30},
                      [](ChartDocument& d) {
                          // The sums 1, 1, 2 of 2 over 40 give 20, 20, 40. B repeats the limit of
                          // A, so a roll of 20 or less stops at A and a higher one passes both.
                          ASSERT_FALSE(applyWeights(d, 0, {1, 0, 1}, 40));
                      },
                      {"20,A", "20,B", "40,C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowOperations, MainChartRowsKeepBothColumnsWidths) {
    ChartDocument document(FileKind::Main);
    ASSERT_FALSE(document.insertRow(0, {"10", "5", "Wolves"}));
    ASSERT_FALSE(document.insertRow(1, {"25", "12", "Bandits"}));
    // The one width goes into both columns: moving 10 and 25 become 14 and 29, still 5 and 12
    // become 9 and 16.
    ASSERT_FALSE(insertRowWithWidth(document, 0, "Deer", 4, false));
    EXPECT_EQ(rowsOf(document),
              (std::vector<std::string>{"4,4,Deer", "14,9,Wolves", "29,16,Bandits"}));
    // Each column closes up by its own width of the removed row: 14 - 4 = 10 moving, so 29 becomes
    // 19, and 9 - 4 = 5 still, so 16 becomes 11.
    removeRowKeepingWidths(document, 1, false);
    EXPECT_EQ(rowsOf(document), (std::vector<std::string>{"4,4,Deer", "19,11,Bandits"}));
    // Bandits has the widths it began with, 25 - 10 and 12 - 5, after an insertion and a removal
    // above it.
    EXPECT_EQ(widthAt(document, 1, 0), 15);
    EXPECT_EQ(widthAt(document, 1, 1), 7);
}

TEST(RowOperations, LeavesALimitThatIsNoNumberAsItIs) {
    ChartDocument document = secondary({20, 35});
    ASSERT_FALSE(document.setField(1, 0, "3x"));
    // The shift of 5 passes over the limit it cannot read and still reaches the one it can: 20
    // becomes 25, 3x stays.
    ASSERT_FALSE(insertRowWithWidth(document, 0, "New", 5, false));
    EXPECT_EQ(rowsOf(document), (std::vector<std::string>{"5,New", "25,A", "3x,B"}));
}

TEST(RowOperations, RefusesWhatNoChartCanHold) {
    ChartDocument document = secondary({20, 32760});
    const std::vector<std::string> before = rowsOf(document);
    // Widening the first row by 10 would push 32760 to 32770, past 32767, the largest signed
    // 16-bit number, which is the type a chart row keeps its limit in.
    EXPECT_TRUE(setWidth(document, 0, 0, 30, false));
    EXPECT_TRUE(setWidth(document, 0, 0, -1, false));
    // There must be one weight for each row, and this chart has two rows.
    EXPECT_TRUE(applyWeights(document, 0, {1}, 100));
    // Weights that add up to nothing leave no total to divide by.
    EXPECT_TRUE(applyWeights(document, 0, {0, 0}, 100));
    EXPECT_TRUE(applyWeights(document, 0, {1, -1}, 100));
    // A refused operation leaves all rows alone. In the first call the row being widened would
    // itself fit, so the rows after it have to be tested before anything is written.
    EXPECT_EQ(rowsOf(document), before);
}

TEST(RowOperations, AnUnchangedLimitKeepsItsRowsBytes) {
    ChartDocument::Opened open = ChartDocument::open(
        "OlvarWorks - Secondary Encounter\r\n 20 , A\r\n35,B\r\n", FileKind::Secondary);
    ASSERT_TRUE(open.document);
    // A reference into the opened result, so that must live as long as the document is used.
    ChartDocument& document = *open.document;
    // The new limit is 20 + 30 = 50, so the padded " 20 " is read as a number, yet its row keeps
    // the spaces because its own limit does not change.
    ASSERT_FALSE(setWidth(document, 1, 0, 30, false));
    EXPECT_EQ(document.bytes(), "OlvarWorks - Secondary Encounter\r\n 20 , A\r\n50,B\r\n");
}

}  // namespace
}  // namespace olvar::editing
