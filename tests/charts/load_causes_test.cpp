// SPDX-License-Identifier: MIT
// The mistakes chart authors make, as the load tells them: the fixed message, and as its detail
// the lines and causes, worded to name the fix.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "charts/chart_loader.h"
#include "charts/text_warnings.h"

namespace olvar {
namespace {

constexpr const char* kSecondary = "OlvarWorks - Secondary Encounter\r\n";
constexpr const char* kMain = "OlvarWorks - Encounter\r\n";

struct CauseCase {
    const char* name;
    ChartSlot slot;
    // A std::string and not a C string, because the UTF-16 case holds NUL bytes that would cut a C
    // string short.
    std::string bytes;
    std::string message;  // with "x" for the path
    // Several causes stand on lines of their own, parted by a line feed with none at the end.
    std::string detail;
};

void PrintTo(const CauseCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadCauses : public ::testing::TestWithParam<CauseCase> {};

TEST_P(LoadCauses, MessageKeepsItsTextAndTheDetailNamesLineAndFix) {
    const CauseCase& c = GetParam();
    // The path x only has to turn up in the message, since the bytes are handed over directly.
    const ChartLoad load = loadChartFromBytes("x", c.slot, c.bytes);
    // Has to stop the test when there is no message, because the next line takes the first one.
    ASSERT_EQ(load.messages.size(), 1u);
    EXPECT_EQ(load.messages[0], c.message);
    // The detail of the message's box; check prints the same lines for the file.
    EXPECT_EQ(load.detail(), c.detail);
}

// Little-endian UTF-16: the mark FF FE, then the low byte of each character followed by a zero
// byte. This simple widening works only while the text is ASCII.
const std::string kUtf16Header = [] {
    std::string bytes = "\xFF\xFE";
    for (const char c : std::string("OlvarWorks - Encounter\r\n10,5,Wolves\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}();

INSTANTIATE_TEST_SUITE_P(
    Mistakes, LoadCauses,
    ::testing::Values(
        CauseCase{"TextWithACommaOutsideQuotes", kSocialSlot,
                  std::string(kSecondary) +
                      "10,Reeds\r\n30,Samphire on the mudflats,food for 1d4 days\r\n40,Mud\r\n",
                  "Error building chart x: 13 (Type mismatch)",
                  "line 3: line 3 has 3 fields where a secondary row has 2: put a text that "
                  "holds a comma in double quotes"},
        CauseCase{"OpeningQuoteMissing", kSocialSlot,
                  std::string(kSecondary) + "30,Samphire, food for 1d4 days\"\r\n",
                  "Error reading file x: 62 (Input past end of file)",
                  "line 2: line 2 has 3 fields where a secondary row has 2: a quote opens "
                  "inside a field; begin the text with its double quote, straight after the "
                  "comma, so that its commas stay inside it"},
        CauseCase{"MainRowShortOfAField", kMainSlot,
                  std::string(kMain) + "10,Wolves\r\n20,5,Bears\r\n",
                  "Error building chart x: 13 (Type mismatch)",
                  "line 2: line 2 has 2 fields where a main row has 3: give every row its limit, "
                  "still limit and text"},
        CauseCase{"HeaderWithATypo", kMainSlot, "OlvarWorks - Encouter\r\n10,5,Wolves\r\n",
                  "Error: file not of proper format - x: 0 ()",
                  "line 1: the first line does not begin with \"OlvarWorks - Encounter\"; did you "
                  "mean 'OlvarWorks - Encounter'?"},
        CauseCase{"HeaderInLowerCase", kSocialSlot,
                  "olvarworks - secondary encounter\r\n10,Wolves\r\n",
                  "Error: file not of proper format - x: 0 ()",
                  "line 1: the first line does not begin with \"OlvarWorks - Secondary "
                  "Encounter\"; did you mean 'OlvarWorks - Secondary Encounter'?"},
        CauseCase{"ChartOfAnotherKind", kMainSlot, std::string(kSecondary) + "10,Wolves\r\n",
                  "Error: file not of proper format - x: 0 ()",
                  "line 1: the first line does not begin with \"OlvarWorks - Encounter\": it is "
                  "the first line of a secondary chart, so the file was chosen for the wrong "
                  "kind of chart"},
        CauseCase{"NotAChartAtAll", kMainSlot, "Shopping list\r\nbread\r\n",
                  "Error: file not of proper format - x: 0 ()",
                  "line 1: the first line does not begin with \"OlvarWorks - Encounter\""},
        CauseCase{"TwoByteOrderMarks", kSocialSlot,
                  "\xEF\xBB\xBF\xEF\xBB\xBF" + std::string(kSecondary) + "10,Wolves\r\n",
                  "Error: file not of proper format - x: 0 ()",
                  "line 1: the file begins with two byte-order marks (EF BB BF EF BB BF) where "
                  "one at most may stand; remove the second"},
        CauseCase{"Utf16", kMainSlot, kUtf16Header, "Error: file not of proper format - x: 0 ()",
                  "line 1: the file is UTF-16 text; save it as UTF-8 (or Windows-1252)"},
        CauseCase{"LimitOutOfOrder", kSocialSlot,
                  std::string(kSecondary) + "10,a\r\n20,b\r\n15,c\r\n30,d\r\n",
                  "Warning: chart x had invalid data at 15",
                  "line 4: limit 15 is lower than the limit 20 of the row before it, so this row "
                  "can never be rolled (a roll takes the first row whose limit is not below it): "
                  "put the rows in ascending order of their limits"},
        CauseCase{"OrderAndTextTogether", kSocialSlot,
                  std::string(kSecondary) + "10,{\\bin99999 }Wolves\r\n5,c\r\n",
                  "Warning: chart x had invalid data at 5",
                  "line 3: limit 5 is lower than the limit 10 of the row before it, so this row "
                  "can never be rolled (a roll takes the first row whose limit is not below it): "
                  "put the rows in ascending order of their limits\n"
                  "line 2: the text holds \\bin, which takes the bytes after it as binary data "
                  "and hides the rest of the result: remove it"}),
    [](const auto& info) { return std::string(info.param.name); });

// A chart whose texts would spoil a result loads without a message box; check lists them.
TEST(TextWarnings, LoadedChartListsTheTextsThatSpoilAResult) {
    const ChartLoad load =
        loadChartFromBytes("x", kSocialSlot,
                           std::string(kSecondary) +
                               "10,{\\bin99999 }Wolves\r\n20,{\\b Bears\r\n30,Elves}\r\n"
                               "40,{\\i Fine} \\{ and \\} \\\\bin\r\n");
    ASSERT_TRUE(load.loaded());
    // Warnings about texts are kept apart from the messages, so a chart can load without any
    // message and still carry three of them.
    EXPECT_TRUE(load.messages.empty());
    const LoadProblem& problem = load.problem;
    // Guards the three index accesses below, which would run past the end of a shorter list.
    ASSERT_EQ(problem.textWarnings.size(), 3u);
    EXPECT_EQ(problem.textWarnings[0].line, 2);
    EXPECT_EQ(problem.textWarnings[1].line, 3);
    EXPECT_EQ(problem.textWarnings[2].line, 4);
}

struct TextCase {
    const char* text;
    // Only a part is compared, so the rest of the wording may change without touching the table.
    const char* warning;  // a part of it; "" for none
};

class RtfTextWarnings : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextWarnings, NameWhatSpoilsTheResult) {
    const auto warning = rtfTextWarning(GetParam().text);
    if (*GetParam().warning == '\0') {
        // The streamed part is evaluated only when the check fails, that is, when there is a
        // warning to dereference.
        EXPECT_FALSE(warning) << *warning;
    } else {
        // Ends the test when there is no warning, since the next line reads through it.
        ASSERT_TRUE(warning);
        EXPECT_NE(warning->find(GetParam().warning), std::string::npos) << *warning;
    }
}

// \binary is a control word of its own and must not be taken for \bin, while \bin without a count
// is reported as well. For "}{" a bare count of braces would come out even; the warning is due
// because the closing brace comes before any group is open.
INSTANTIATE_TEST_SUITE_P(
    Table, RtfTextWarnings,
    ::testing::Values(TextCase{"Wolves", ""}, TextCase{"{\\b Wolves}", ""},
                      TextCase{"\\{ not a group \\}", ""}, TextCase{"\\\\bin is text", ""},
                      TextCase{"\\binary words", ""}, TextCase{"\\u233\\'e9lan", ""},
                      TextCase{"{\\bin5 abcde}", "\\bin"}, TextCase{"\\bin", "\\bin"},
                      TextCase{"{\\b Wolves", "opens 1 group"},
                      TextCase{"{{\\b Wolves", "opens 2 groups"},
                      TextCase{"Wolves}", "closes a group"}, TextCase{"}{", "closes a group"}));

}  // namespace
}  // namespace olvar
