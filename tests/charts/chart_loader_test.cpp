// SPDX-License-Identifier: MIT
#include "charts/chart_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"

namespace olvar {
namespace {

using testing::FreshFolder;

const std::string kMain = "OlvarWorks - Encounter";
const std::string kSecondary = "OlvarWorks - Secondary Encounter";

// Gives the header and then the rows, so row i stands on line i + 1 of the file. The limits rise
// and the still limits stay equal, which keeps the chart free of order warnings.
std::vector<std::string> mainRows(int rows) {
    std::vector<std::string> lines{kMain};
    for (int i = 1; i <= rows; ++i)
        lines.push_back(std::to_string(i) + ",1,Row " + std::to_string(i));
    return lines;
}

class ChartLoaderTest : public ::testing::Test {
  protected:
    std::unique_ptr<ChartStore> owned = std::make_unique<ChartStore>();
    // Bound to *owned, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    ChartStore& store = *owned;
    FreshFolder dir;
    LoadProblem problem;
    std::vector<std::string> messages;  // of the last load

    // The result of slotFromNumber is dereferenced unchecked, so n must be a valid chart number.
    ChartRecord& slot(int n) { return store.charts[*slotFromNumber(n)]; }

    bool load(const std::string& path, int chartNumber) {
        ChartLoad outcome = LoadChart(path, *slotFromNumber(chartNumber));
        // The messages and the problem are copied out before the outcome is moved into storeChart;
        // afterwards they might be gone.
        messages = outcome.messages;
        problem = outcome.problem;
        // True also for a chart that loaded with a warning, so a test that wants a clean load
        // checks messages as well.
        return storeChart(store, *slotFromNumber(chartNumber), std::move(outcome));
    }
};

TEST_F(ChartLoaderTest, MainChartRowsAreStored) {
    // The header's own comma does not upset the reading. In the second row the blanks around the
    // numbers fall away and the quotes keep the comma within the text. Backslashes and braces are
    // stored as written, so RTF in a chart survives.
    const auto path = dir.writeLines(
        "Marches.oen", {kMain + " v2.1, by hand", "10,5,Wolves", "  20 , 8 ,\"Orcs, {\\b 2d6}\"",
                        "30,8,\\Bandits\\Pilgrims"});
    ASSERT_TRUE(load(path, 1));
    EXPECT_TRUE(messages.empty());
    const ChartRecord& chart = slot(1);
    // The count is asserted before the rows are indexed; a short chart would otherwise be read
    // past its end.
    ASSERT_EQ(chart.count(), 3);
    EXPECT_EQ(chart.fileName, path);
    EXPECT_EQ(chart.rows[0].limit, 10);
    EXPECT_EQ(chart.rows[0].stillLimit, 5);
    EXPECT_EQ(chart.rows[0].text, "Wolves");
    EXPECT_EQ(chart.rows[1].limit, 20);
    EXPECT_EQ(chart.rows[1].stillLimit, 8);
    EXPECT_EQ(chart.rows[1].text, "Orcs, {\\b 2d6}");
    EXPECT_EQ(chart.rows[2].text, "\\Bandits\\Pilgrims");
}

TEST_F(ChartLoaderTest, SecondaryRowsTakeStillLimitZero) {
    const auto path = dir.writeLines("Social.oes", {kSecondary, "50,Merchants", "150,!M"});
    ASSERT_TRUE(load(path, 2));
    ASSERT_EQ(slot(2).count(), 2);
    // A secondary row has no still limit column, so 0 is stored in its place.
    EXPECT_EQ(slot(2).rows[0].stillLimit, 0);
    EXPECT_EQ(slot(2).rows[1].limit, 150);
    EXPECT_EQ(slot(2).rows[1].text, "!M");
}

TEST_F(ChartLoaderTest, LineEndsOtherThanCrLfAndNoFinalLineEnd) {
    // The three files end their lines with LF, CR and CRLF. The first lacks a final line end, and
    // the last has empty lines and one of blanks only, which must be skipped and not read as rows.
    for (const std::string& bytes :
         {kMain + "\n10,5,Wolves\n20,8,Bears", kMain + "\r10,5,Wolves\r20,8,Bears\r",
          kMain + "\r\n10,5,Wolves\r\n\r\n20,8,Bears\r\n\r\n  \r\n"}) {
        ASSERT_TRUE(load(dir.write("ends.oen", bytes), 1)) << bytes;
        // The same slot is loaded three times, so a count of 2 also shows that a load replaces the
        // rows and does not add to them.
        ASSERT_EQ(slot(1).count(), 2) << bytes;
        EXPECT_EQ(slot(1).rows[1].text, "Bears");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ChartLoaderTest, AccentedLettersBecomeRtfEscapesFromEitherEncoding) {
    const auto utf8 = dir.writeLines("utf8.oes", {kSecondary, "10,Caf\xC3\xA9 of Th\xC3\xA9o"});
    const auto cp1252 = dir.writeLines("cp1252.oes", {kSecondary, "10,Caf\xE9 of Th\xE9o"});
    // The byte order mark stands before the header, so it must be dropped before the header is
    // compared.
    const auto bom = dir.writeLines("bom.oes", {"\xEF\xBB\xBF" + kSecondary, "10,Caf\xC3\xA9"});
    for (const auto& path : {utf8, cp1252}) {
        ASSERT_TRUE(load(path, 2)) << path;
        EXPECT_EQ(slot(2).rows[0].text, "Caf\\u233\\'e9 of Th\\u233\\'e9o");
    }
    ASSERT_TRUE(load(bom, 2));
    EXPECT_EQ(slot(2).rows[0].text, "Caf\\u233\\'e9");
    EXPECT_TRUE(messages.empty());
}

struct RoundCase {
    const char* field;
    std::int16_t stored;
};

// GoogleTest finds PrintTo through the type's namespace, so it has to stay beside the struct.
// Without it a failure would show the raw bytes of the case.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.field;
}

class LimitRoundingTest : public ChartLoaderTest,
                          public ::testing::WithParamInterface<RoundCase> {};

TEST_P(LimitRoundingTest, LimitsAreRoundedHalvesToEven) {
    const auto path =
        dir.writeLines("round.oes", {kSecondary, std::string(GetParam().field) + ",Wolves"});
    ASSERT_TRUE(load(path, 3));
    EXPECT_EQ(slot(3).rows[0].limit, GetParam().stored);
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the range
// check, so 32767.4 and -32768.5 still fit 16 bits. A leading zero does not mean octal: 075 is 75.
INSTANTIATE_TEST_SUITE_P(Cases, LimitRoundingTest,
                         ::testing::Values(RoundCase{"2.5", 2}, RoundCase{"3.5", 4},
                                           RoundCase{"-2.5", -2}, RoundCase{"7.49", 7},
                                           RoundCase{"32767.4", 32767},
                                           RoundCase{"-32768.5", -32768}, RoundCase{"\"12\"", 12},
                                           RoundCase{"1e2", 100}, RoundCase{"075", 75}));

TEST_F(ChartLoaderTest, TwoHundredRowsLoad) {
    ASSERT_TRUE(load(dir.writeLines("200.oen", mainRows(200)), 1));
    EXPECT_EQ(slot(1).count(), 200);
    EXPECT_EQ(slot(1).rows[199].text, "Row 200");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ChartLoaderTest, TwoHundredAndOneRowsFailAsTooLarge) {
    // Three rows are loaded first, so the count of 0 below shows that the failed load emptied the
    // slot.
    ASSERT_TRUE(load(dir.writeLines("small.oen", mainRows(3)), 1));
    const auto path = dir.writeLines("201.oen", mainRows(201));
    EXPECT_FALSE(load(path, 1));
    EXPECT_EQ(slot(1).count(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error: chart file too large - " + path + ": 0 ()");
    EXPECT_EQ(problem.line, 202);
}

TEST_F(ChartLoaderTest, HeaderOnlyLoadsEmpty) {
    const auto path = dir.writeLines("empty.oen", {kMain});
    // A header without rows is a valid empty chart and its file name is stored, unlike a file of
    // no bytes, which fails.
    EXPECT_TRUE(load(path, 1));
    EXPECT_EQ(slot(1).count(), 0);
    EXPECT_EQ(slot(1).fileName, path);
    EXPECT_TRUE(messages.empty());
}

struct OrderCase {
    const char* name;
    std::int16_t chartNumber;
    std::vector<std::string> rows;
    std::string warning;  // the number the warning ends with; empty for none
    int line;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderWarningTest : public ChartLoaderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderWarningTest, WarnsOfTheFirstLimitOutOfOrder) {
    std::vector<std::string> lines{GetParam().chartNumber == 1 ? kMain : kSecondary};
    lines.insert(lines.end(), GetParam().rows.begin(), GetParam().rows.end());
    const auto path = dir.writeLines("order.oen", lines);
    ASSERT_TRUE(load(path, GetParam().chartNumber));
    // A warning costs no rows: those out of order are stored too.
    EXPECT_EQ(slot(GetParam().chartNumber).count(), static_cast<int>(GetParam().rows.size()));
    EXPECT_EQ(slot(GetParam().chartNumber).fileName, path);
    if (GetParam().warning.empty()) {
        EXPECT_TRUE(messages.empty());
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  "Warning: chart " + path + " had invalid data at " + GetParam().warning);
        EXPECT_EQ(problem.line, GetParam().line);
        // The blank before the number makes it match whole, so 15 would not be found in 115.
        EXPECT_NE(problem.why.find(" " + GetParam().warning + " is lower than"), std::string::npos)
            << problem.why;
    }
}

TEST_F(ChartLoaderTest, ReportNamesTheColumnThatBrokeTheOrder) {
    // The limits rise from 10 to 30 and only the still limits fall, from 12 to 8, so the report
    // must name the still column.
    const auto path = dir.writeLines("still.oen", {kMain, "10,10,a", "20,12,b", "30,8,c"});
    ASSERT_TRUE(load(path, 1));
    EXPECT_EQ(problem.why,
              "still limit 8 is lower than the still limit 12 of the row before it, so this row "
              "can never be rolled (a roll takes the first row whose limit is not below it): put "
              "the rows in ascending order of their limits");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderWarningTest,
    ::testing::Values(
        OrderCase{"DropNamesTheLowerLimit", 2, {"10,a", "20,b", "15,c", "30,d"}, "15", 4},
        OrderCase{"EqualNeighboursAreInOrder", 2, {"10,a", "10,b", "20,c"}, "", 0},
        OrderCase{"OnlyTheFirstDropIsNamed", 2, {"10,a", "20,b", "15,c", "12,d", "5,e"}, "15", 4},
        OrderCase{"StillColumnDrop", 1, {"10,10,a", "20,12,b", "30,8,c", "40,9,d"}, "8", 4},
        OrderCase{"BothColumnsNameTheLarger", 1, {"10,10,a", "20,12,b", "15,11,c"}, "15", 4},
        OrderCase{"BothColumnsStillDropLarger", 1, {"10,10,a", "5,12,b", "15,11,c"}, "11", 4},
        OrderCase{"FractionAsRead", 2, {"10,a", "7.5,b"}, "7.5", 3},
        OrderCase{"DropToZeroIsNamed", 2, {"10,a", "0,b", "5,c"}, "0", 3},
        OrderCase{"NegativeFirstLimitIsInOrder", 2, {"-50,a", "10,b", "150,c"}, "", 0},
        OrderCase{"DropToNegativeIsNamed", 2, {"10,a", "-3,b", "20,c"}, "-3", 3},
        OrderCase{"StillZeroBeforeHigherIsInOrder", 1, {"10,0,a", "20,0,b", "30,5,c"}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One header tried in one slot. The name ends up in the test's name, so it must be unique and made
// of letters and digits.
struct HeaderCase {
    const char* name;
    std::string header;
    std::int16_t chartNumber;
    bool loads;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class HeaderTest : public ChartLoaderTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTest, ChecksTheHeaderOfTheSlotKind) {
    // The row always has the number of fields its slot needs, so only the header can decide the
    // outcome.
    const bool mainKind = GetParam().chartNumber == 1;
    const auto path =
        dir.writeLines("h.oen", {GetParam().header, mainKind ? "10,5,Wolves" : "10,Wolves"});
    EXPECT_EQ(load(path, GetParam().chartNumber), GetParam().loads);
    if (GetParam().loads) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(slot(GetParam().chartNumber).count(), 1);
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Error: file not of proper format - " + path + ": 0 ()");
        EXPECT_EQ(slot(GetParam().chartNumber).count(), 0);
        EXPECT_EQ(problem.line, 1);
    }
}

// The header must begin with the exact text for the slot's kind, case included, and may go on with
// anything, even letters right after it. A leading blank breaks the match. Neither kind's text
// begins with the other, so a main chart cannot pass as a secondary one or the reverse.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderTest,
    ::testing::Values(HeaderCase{"Main", kMain, 1, true},
                      HeaderCase{"MainWithVersionNote", kMain + " version 3 (2024)", 1, true},
                      HeaderCase{"MainRightAfterLetters", kMain + "s", 1, true},
                      HeaderCase{"MainLowerCase", "olvarworks - encounter", 1, false},
                      HeaderCase{"MainShort", "OlvarWorks - Encount", 1, false},
                      HeaderCase{"MainLeadingBlank", " " + kMain, 1, false},
                      HeaderCase{"EmptyHeaderLine", "", 1, false},
                      HeaderCase{"SecondaryInMainSlot", kSecondary, 1, false},
                      HeaderCase{"WeatherInMainSlot", "OlvarWorks - Weather", 1, false},
                      HeaderCase{"Secondary", kSecondary + " - Terrain", 5, true},
                      HeaderCase{"SecondaryLowerCase", "OlvarWorks - secondary Encounter", 2,
                                 false},
                      HeaderCase{"MainInSocialSlot", kMain, 2, false},
                      HeaderCase{"MainInVegetationSlot", kMain, 3, false},
                      HeaderCase{"MainInWaterSlot", kMain, 4, false},
                      HeaderCase{"MainInTerrainSlot", kMain, 5, false},
                      HeaderCase{"MainInMonstersSlot", kMain + " with more", 6, false},
                      HeaderCase{"MainInAnimalsSlot", kMain, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::int16_t chartNumber;
    // Holds its own line ends, so a case can leave out the last one.
    std::string body;         // the bytes after the header line
    // A bar marks where the path goes.
    std::string messageTail;  // the message after "Error"
    int line;
    std::string why;  // a part of the problem report
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFailureTest : public ChartLoaderTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, FailsWithTheStageAndError) {
    const std::string header = GetParam().chartNumber == 1 ? kMain : kSecondary;
    const auto path = dir.write("bad.oen", header + "\r\n" + GetParam().body);
    EXPECT_FALSE(load(path, GetParam().chartNumber));
    ASSERT_EQ(messages.size(), 1u);
    const std::string& tail = GetParam().messageTail;
    const std::size_t colon = tail.find('|');
    // " building chart|13 (Type mismatch)" becomes "Error building chart", the path, then ": 13
    // (Type mismatch)". Each case needs its bar: without one, colon + 1 wraps to 0 and the whole
    // tail would appear twice.
    EXPECT_EQ(messages[0],
              "Error" + tail.substr(0, colon) + " " + path + ": " + tail.substr(colon + 1));
    EXPECT_EQ(slot(GetParam().chartNumber).count(), 0);
    EXPECT_EQ(problem.line, GetParam().line);
    // An empty why is found in any text, so such a case checks the message and the line only.
    EXPECT_NE(problem.why.find(GetParam().why), std::string::npos) << problem.why;
}

// The tail tells the stage that failed: reading for missing fields and quotes, building for
// limits. A limit that is no number is a type mismatch, while a number outside 16 bits is an
// overflow, also when it leaves the range by rounding (32767.5) or is too large to hold (1e999).
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailureTest,
    ::testing::Values(
        FailureCase{"LimitNotANumber", 2, "10,a\r\nabc,b\r\n", " building chart|13 (Type mismatch)",
                    3, "limit \"abc\" is not a number"},
        FailureCase{"EmptyLimit", 2, ",a\r\n", " building chart|13 (Type mismatch)", 2,
                    "limit \"\" is not a number"},
        FailureCase{"StillLimitNotANumber", 1, "10,x,a\r\n", " building chart|13 (Type mismatch)",
                    2, "still limit \"x\""},
        FailureCase{"UnquotedCommaShiftsTheFields", 1, "10,5,Orcs, 2d6\r\n20,8,Bears\r\n",
                    " building chart|13 (Type mismatch)", 2,
                    "line 2 has 4 fields where a main row has 3: put a text that holds a comma in "
                    "double quotes"},
        FailureCase{"LimitTooLarge", 2, "40000,a\r\n", " building chart|6 (Overflow)", 2,
                    "limit 40000 lies outside"},
        FailureCase{"LimitRoundsPastTheTop", 2, "32767.5,a\r\n", " building chart|6 (Overflow)", 2,
                    "32767.5"},
        FailureCase{"LimitTooSmall", 2, "-32769,a\r\n", " building chart|6 (Overflow)", 2, ""},
        FailureCase{"HugeExponent", 2, "1e999,a\r\n", " building chart|6 (Overflow)", 2, ""},
        FailureCase{"TooFewFieldsAtEnd", 1, "10,5,Wolves\r\n20,8\r\n",
                    " reading file|62 (Input past end of file)", 3, "2 of the 3 fields"},
        FailureCase{"LoneLimitAtEnd", 2, "10,a\r\n20,b\r\n30",
                    " reading file|62 (Input past end of file)", 4, "1 of the 2 fields"},
        FailureCase{"QuoteNeverClosed", 2, "10,\"Orcs, many\r\n20,b\r\n",
                    " reading file|1001 (Quote not closed)", 2, "not closed"},
        FailureCase{"TextAfterClosingQuote", 2, "10,\"Orcs\" (rare)\r\n",
                    " reading file|1002 (Text after closing quote)", 2, "closing quote"},
        FailureCase{"TooLargeWinsOverBadLimit", 2,
                    [] {
                        std::string rows;
                        for (int i = 1; i <= 200; ++i) rows += std::to_string(i) + ",a\r\n";
                        return rows + "zzz,b\r\n";
                    }(),
                    ": chart file too large -|0 ()", 202, "more than 200 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartLoaderTest, EmptyFileFailsReadingTheFirstLine) {
    const auto path = dir.write("nothing.oen", "");
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    // A file of no bytes has no header line to read, and this stage has its own wording, apart
    // from the one for rows.
    EXPECT_EQ(messages[0],
              "Error reading first line of file " + path + ": 62 (Input past end of file)");
}

TEST_F(ChartLoaderTest, MissingFileFailsOpening) {
    const auto path = dir.file("absent.oen");
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error opening file " + path + ": 2 (No such file or directory)");
    EXPECT_EQ(problem.line, 0);
    EXPECT_EQ(problem.why, "No such file or directory");
}

TEST_F(ChartLoaderTest, FolderFailsOpening) {
    // An empty name gives the path of the folder itself.
    const auto path = dir.file("");
    EXPECT_FALSE(load(path, 3));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error opening file " + path + ": 21 (Is a directory)");
}

TEST_F(ChartLoaderTest, UnreadableFileFailsOpening) {
    // Root passes over permission bits, so the file would load and the test would fail for no
    // fault of the loader.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const auto path = dir.writeLines("locked.oen", mainRows(2));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error opening file " + path + ": 13 (Permission denied)");
}

TEST_F(ChartLoaderTest, PipeIsRefusedWithoutWaiting) {
    const auto path = dir.file("pipe.oen");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error opening file " + path + ": 22 (Invalid argument)");
}

TEST_F(ChartLoaderTest, HugeFileIsRefusedUnread) {
    // Begins as a valid chart of one row and is then stretched past the 16 MB limit, so its size
    // is the reason for the refusal.
    const auto path = dir.writeLines("huge.oen", mainRows(1));
    // Sparse: no disk space is taken.
    std::filesystem::resize_file(path, 17u * 1024u * 1024u);
    EXPECT_FALSE(load(path, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error: chart file too large - " + path + ": 0 ()");
    EXPECT_NE(problem.why.find("16 MB"), std::string::npos);
}

TEST_F(ChartLoaderTest, FailedLoadKeepsTheFileNameAndEmptiesTheSlot) {
    const auto good = dir.writeLines("good.oev", {kSecondary, "10,Oaks", "20,Pines"});
    ASSERT_TRUE(load(good, 3));
    // A bad row fails after the file has been read and the absent file fails at opening. Both must
    // empty the slot and leave the name of the last chart that loaded.
    const auto bad = dir.writeLines("bad.oev", {kSecondary, "10,Oaks", "x,Pines"});
    EXPECT_FALSE(load(bad, 3));
    EXPECT_EQ(slot(3).count(), 0);
    EXPECT_EQ(slot(3).fileName, good);
    EXPECT_FALSE(load(dir.file("absent.oev"), 3));
    EXPECT_EQ(slot(3).count(), 0);
    EXPECT_EQ(slot(3).fileName, good);
}

TEST_F(ChartLoaderTest, MegabyteFieldIsKept) {
    const std::string big(1024 * 1024, 'w');
    const auto path = dir.writeLines("big.oes", {kSecondary, "10," + big, "20,small"});
    ASSERT_TRUE(load(path, 2));
    ASSERT_EQ(slot(2).count(), 2);
    EXPECT_EQ(slot(2).rows[0].text, big);
}

TEST_F(ChartLoaderTest, TenMegabyteLineFailsWithAShortReport) {
    // A line without a comma is one field where a row needs two, so the input ends too early. The
    // size is no obstacle, being below 16 MB.
    const auto path = dir.writeLines("line.oes", {kSecondary, std::string(10 * 1024 * 1024, 'z')});
    EXPECT_FALSE(load(path, 2));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error reading file " + path + ": 62 (Input past end of file)");
    // The report must not quote the 10 MB field.
    EXPECT_LT(problem.why.size(), 200u);
}

TEST_F(ChartLoaderTest, NulAndControlBytesAreDropped) {
    // The length of 14 is given because the text holds NUL bytes, at which a plain C string would
    // end. The literal is split after \0 because the 0 that follows would otherwise be read as
    // part of the octal escape.
    const auto path = dir.write("nul.oes", kSecondary + "\r\n" +
                                               std::string("1\0"
                                                           "0,Wol\0ves\x01\r\n",
                                                           14));
    ASSERT_TRUE(load(path, 2));
    ASSERT_EQ(slot(2).count(), 1);
    // The digits on both sides of the dropped NUL join up: 1 and 0 are read as 10.
    EXPECT_EQ(slot(2).rows[0].limit, 10);
    EXPECT_EQ(slot(2).rows[0].text, "Wolves");
}

TEST_F(ChartLoaderTest, BinaryGarbageNeverBreaksTheStore) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    // The distribution is over int because the standard does not allow char there; each value is
    // cast to a byte below.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 50; ++round) {
        std::string bytes = (round % 2 ? kMain : kSecondary) + "\r\n";
        for (int i = 0; i < 4000; ++i) bytes += static_cast<char>(byte(random));
        const auto path = dir.write("garbage.oen", bytes);
        const std::int16_t chartNumber = round % 2 ? 1 : 2;
        messages.clear();
        const bool loaded = load(path, chartNumber);
        const ChartRecord& chart = slot(chartNumber);
        // A load succeeds exactly when it gives no message or only a warning; an error message
        // must go with a false result.
        EXPECT_EQ(loaded, messages.empty() || messages[0].rfind("Warning", 0) == 0);
        EXPECT_LE(messages.size(), 1u);
        EXPECT_GE(chart.count(), 0);
        EXPECT_LE(chart.count(), kMaxChartRows);
        for (int row = 1; row <= chart.count(); ++row) {
            // High bytes in the garbage must have been turned into RTF escapes, so no stored text
            // may hold a byte of 0x80 or above. After a failed load the count is 0 and this loop
            // does nothing.
            EXPECT_TRUE(testing::isAscii(chart.rows[static_cast<std::size_t>(row) - 1].text));
        }
    }
}

}  // namespace
}  // namespace olvar
