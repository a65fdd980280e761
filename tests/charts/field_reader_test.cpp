// SPDX-License-Identifier: MIT
#include "charts/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olvar {
namespace {

// A field as written in the expectations: its value, whether it was quoted, its line.
struct Expected {
    std::string value;
    bool quoted;
    int line;
    // EXPECT_EQ on two vectors of Expected relies on this, so a right value with the wrong quoted
    // flag or line still fails.
    bool operator==(const Expected&) const = default;
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << (e.quoted ? "\"" : "") << e.value << (e.quoted ? "\"" : "") << "@" << e.line;
}

// The name doubles as the test's name in GoogleTest, so it must be unique in its table and hold no
// blanks or punctuation.
struct StreamCase {
    const char* name;
    std::string text;
    std::vector<Expected> fields;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

// Reads until next gives something other than Read and leaves that status in last. A broken field
// ends the loop just as the end of the data does, so the caller has to check last to tell them
// apart.
std::vector<Expected> readAll(const std::string& text, FieldStatus& last) {
    FieldReader reader(text);
    std::vector<Expected> fields;
    Field field;
    while ((last = reader.next(field)) == FieldStatus::Read) {
        // Makes an own string of the value, because field is filled again on the next turn and the
        // reader is gone once the function returns.
        fields.push_back({std::string(field.value), field.quoted, field.line});
    }
    return fields;
}

class FieldStreamTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(FieldStreamTest, ReadsTheFieldsInOrder) {
    FieldStatus last = FieldStatus::Read;
    EXPECT_EQ(readAll(GetParam().text, last), GetParam().fields);
    // Without this check a reader that stopped early on a broken field could pass whenever the
    // fields before it matched.
    EXPECT_EQ(last, FieldStatus::EndOfData);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldStreamTest,
    ::testing::Values(
        StreamCase{"CrLf",
                   "10,5,Wolves\r\n20,8,Bears\r\n",
                   {{"10", false, 1},
                    {"5", false, 1},
                    {"Wolves", false, 1},
                    {"20", false, 2},
                    {"8", false, 2},
                    {"Bears", false, 2}}},
        StreamCase{"LfAlone",
                   "1,a\n2,b\n",
                   {{"1", false, 1}, {"a", false, 1}, {"2", false, 2}, {"b", false, 2}}},
        StreamCase{"CrAlone",
                   "1,a\r2,b",
                   {{"1", false, 1}, {"a", false, 1}, {"2", false, 2}, {"b", false, 2}}},
        StreamCase{"LastRowWithoutLineEnd",
                   "1,a\r\n2,b",
                   {{"1", false, 1}, {"a", false, 1}, {"2", false, 2}, {"b", false, 2}}},
        StreamCase{"BlanksBeforeSkippedTrailingTrimmed",
                   " \t10 ,\t Wolves of the hills \t\r\n",
                   {{"10", false, 1}, {"Wolves of the hills", false, 1}}},
        StreamCase{"QuotedHoldsCommasAndBlanks",
                   "10,\" Orcs, 2d6 \"\r\n",
                   {{"10", false, 1}, {" Orcs, 2d6 ", true, 1}}},
        StreamCase{"BlanksAfterClosingQuote",
                   "\"a, b\"  ,c\r\n\"d\" \t\r\n",
                   {{"a, b", true, 1}, {"c", false, 1}, {"d", true, 2}}},
        StreamCase{"EmptyQuoted", "\"\",x", {{"", true, 1}, {"x", false, 1}}},
        StreamCase{"BlankLinesAreSkipped",
                   "1,a\r\n\r\n   \r\n\t\r\n2,b\r\n\r\n\r\n",
                   {{"1", false, 1}, {"a", false, 1}, {"2", false, 5}, {"b", false, 5}}},
        StreamCase{"CommaBeforeLineEndEndsAnEmptyField",
                   "1,2,\r\n3",
                   {{"1", false, 1}, {"2", false, 1}, {"", false, 1}, {"3", false, 2}}},
        StreamCase{"CommaAtEndOfFileEndsAnEmptyField", "1,", {{"1", false, 1}, {"", false, 1}}},
        StreamCase{
            "EmptyFieldsBetweenCommas", ",,x", {{"", false, 1}, {"", false, 1}, {"x", false, 1}}},
        StreamCase{
            "QuoteInsideUnquotedFieldIsKept", "ab\"c,d", {{"ab\"c", false, 1}, {"d", false, 1}}},
        StreamCase{"FieldsRunOnAcrossLines",
                   "10,5\r\nWolves\r\n",
                   {{"10", false, 1}, {"5", false, 1}, {"Wolves", false, 2}}},
        StreamCase{"NulIsAnOrdinaryByte",
                   std::string("a\0b,c", 5),
                   {{std::string("a\0b", 3), false, 1}, {"c", false, 1}}},
        StreamCase{"Nothing", "", {}}, StreamCase{"OnlyLineEnds", "\r\n\n\r", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    std::string text;
    // 0 means that the very first call to next must fail.
    std::size_t goodFields;  // fields read before the broken one
    FieldStatus status;
    int line;  // the line the broken field begins on
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenFieldTest : public ::testing::TestWithParam<BrokenCase> {};

// Reads the good fields first, then expects the next call to give the error. The line is taken
// from field even though that call failed, so next has to set it for a broken field too.
TEST_P(BrokenFieldTest, ReportsTheBrokenField) {
    FieldReader reader(GetParam().text);
    Field field;
    for (std::size_t i = 0; i < GetParam().goodFields; ++i) {
        // Stops at once if a field breaks too early, since the checks below would then look at the
        // wrong call.
        ASSERT_EQ(reader.next(field), FieldStatus::Read);
    }
    EXPECT_EQ(reader.next(field), GetParam().status);
    EXPECT_EQ(field.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFieldTest,
    ::testing::Values(
        BrokenCase{"QuoteNeverClosed", "1,\"Orcs, many", 1, FieldStatus::UnclosedQuote, 1},
        BrokenCase{"QuoteNotClosedOnItsLine", "1,a\r\n2,\"Orcs\r\n3,\"b\"\r\n", 3,
                   FieldStatus::UnclosedQuote, 2},
        BrokenCase{"TextAfterClosingQuote", "1,\"Orcs\" (rare),2", 1, FieldStatus::TextAfterQuote,
                   1},
        BrokenCase{"QuoteRightAfterClosingQuote", "\"a\"\"b\"", 0, FieldStatus::TextAfterQuote, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, ReadLineTakesTheFirstLineWhole) {
    FieldReader reader("OlvarWorks - Encounter, \"v2\"  \r\n10,5,Wolves\r\n");
    std::string_view line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "OlvarWorks - Encounter, \"v2\"  ");
    EXPECT_EQ(reader.line(), 2);
    Field field;
    ASSERT_EQ(reader.next(field), FieldStatus::Read);
    EXPECT_EQ(field.value, "10");
    EXPECT_EQ(field.line, 2);
}

// No text means no first line, which the result tells; the caller is not handed an empty line as
// if one had been read.
TEST(FieldReader, ReadLineOfEmptyTextFails) {
    FieldReader reader("");
    std::string_view line;
    EXPECT_FALSE(reader.readLine(line));
}

TEST(FieldReader, AtEndSkipsTrailingBlanksAndLineEnds) {
    FieldReader reader("1\r\n \r\n\t\n");
    Field field;
    EXPECT_FALSE(reader.atEnd());
    ASSERT_EQ(reader.next(field), FieldStatus::Read);
    // What follows the 1 is blanks and line ends alone, so no field is left although bytes are.
    EXPECT_TRUE(reader.atEnd());
}

// The comma after 1 still owes an empty field. If atEnd were true here, a loop that asks it before
// each read would lose that last field.
TEST(FieldReader, AtEndIsFalseRightAfterAComma) {
    FieldReader reader("1,");
    Field field;
    ASSERT_EQ(reader.next(field), FieldStatus::Read);
    EXPECT_FALSE(reader.atEnd());
    ASSERT_EQ(reader.next(field), FieldStatus::Read);
    EXPECT_EQ(field.value, "");
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace olvar
