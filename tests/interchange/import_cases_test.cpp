// SPDX-License-Identifier: MIT
// Untidy tables as real exports, spreadsheets, notes and books have them: what each becomes and
// what the import says about it.
#include <gtest/gtest.h>

#include "interchange/import_helpers.h"

namespace olvar::testing {
namespace {

using ix::ImportKind;
using ix::SourceFormat;

// Runs untidy tables in four source formats through the importer and checks the chart that comes
// out. A case gives the source, its format and the kind of chart; the shared test imports it,
// loads the result as a chart record, and compares limits, texts and notices. The cases are
// grouped by format, each group feeding the same test. Separate tests follow for picking one of
// several tables, joining two tables into a main chart, size limits, failures and format
// detection.
struct Case {
    // Becomes part of the test's name, so it must be unique within its group and hold only
    // letters, digits and underscores.
    const char* name;
    SourceFormat format;
    ImportKind kind;
    std::string source;
    // The highest roll of each row, in row order. A row covers the rolls above the limit before
    // it: {20, 80, 100} gives the three rows 20, 60 and 20 rolls.
    std::vector<int> limits;
    std::vector<std::string> texts;  // the chart texts as loaded; empty: not checked
    std::string item;                // the notice expected, and where
    // Part of the notice's wording. When empty, no notice is looked for and the item is ignored
    // too.
    std::string words;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UntidySource : public ::testing::TestWithParam<Case> {};

TEST_P(UntidySource, GivesTheTableTheSourceMeantAndSaysWhy) {
    const Case& c = GetParam();
    const ix::ChartImport import = importText(c.source, c.format, c.kind);
    // Stops the case here, since the checks below need a chart that was imported; the notices are
    // printed to show what the importer objected to.
    ASSERT_FALSE(import.failure) << notices(import);
    const ChartRecord record = loaded(import);
    // Compares the whole list, so a missing or extra row fails as well as a wrong limit. The file
    // text is printed to show what the import produced.
    EXPECT_EQ(limitsOf(record), c.limits) << import.fileText;
    if (!c.texts.empty()) {
        std::vector<std::string> texts;
        for (const ChartEntry& e : record.rows) texts.push_back(e.text);
        // Texts are compared in their stored form, with the RTF control words and escapes that the
        // importer put in, not as a reader would see them.
        EXPECT_EQ(texts, c.texts);
    }
    if (!c.words.empty()) {
        EXPECT_TRUE(told(import, c.item, c.words)) << notices(import);
    }
}

// Wraps result objects in the smallest table the Foundry cases need. The body and the formula go
// in as they are, so the caller must supply valid JSON with commas between the objects. The
// formula matters only to the case that sets it against the ranges; the others use the default.
std::string results(const std::string& body, const std::string& formula = "1d100") {
    return R"({"name":"T","formula":")" + formula + R"(","results":[)" + body + "]}";
}

// Where ranges and formula or weights disagree, the ranges win. A gap depends on the kind: on a
// secondary chart 40 and 50 rolls out of 90 are scaled up, 40 / 90 giving 44, while on the main
// chart the widths 40 and 40 stay, giving 40 and 80, and the rest is no encounter. Weights 1, 3
// and a missing one taken as 1 make 20, 80, 100. Text that opens with formatting gets {} in front,
// which keeps it apart from a text such as \Orcs\Goblins that is stored as written; other
// backslashes, braces and quotes become hex escapes.
INSTANTIATE_TEST_SUITE_P(
    Foundry, UntidySource,
    ::testing::Values(
        Case{"formula_disagrees_with_ranges",
             SourceFormat::Foundry,
             ImportKind::Social,
             results(
                 R"({"type":0,"text":"A","range":[1,50]},{"type":0,"text":"B","range":[51,100]})",
                 "1d101"),
             {50, 100},
             {"A", "B"},
             "",
             "the formula 1d101 does not match the ranges 1-100"},
        Case{"gap_shared_out_on_a_secondary_chart",
             SourceFormat::Foundry,
             ImportKind::Social,
             results(
                 R"({"type":0,"text":"A","range":[1,40]},{"type":0,"text":"B","range":[51,100]})"),
             {44, 100},
             {},
             "",
             "rolls 41-50 find no entry: left out"},
        Case{"gap_is_no_encounter_on_the_main_chart",
             SourceFormat::Foundry,
             ImportKind::Main,
             results(
                 R"({"type":0,"text":"A","range":[1,40]},{"type":0,"text":"B","range":[51,90]})"),
             {40, 80},
             {},
             "",
             "rolls 41-50 find no entry: no encounter"},
        Case{"overlap_stays_with_the_first",
             SourceFormat::Foundry,
             ImportKind::Social,
             results(
                 R"({"type":0,"text":"A","range":[1,60]},{"type":0,"text":"B","range":[41,100]})"),
             {60, 100},
             {},
             "result 2",
             "rolls 41-60 also belong to result 1"},
        Case{
            "weights_without_ranges",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":0,"text":"A","weight":1},{"type":0,"text":"B","weight":3},{"type":0,"text":"C"})"),
            {20, 80, 100},
            {},
            "result 3",
            "neither range nor weight: weight 1"},
        Case{
            "weights_left_at_one_beside_wide_ranges",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":0,"text":"A","range":[1,90],"weight":1},{"type":0,"text":"B","range":[91,100],"weight":1})"),
            {90, 100},
            {},
            "",
            "the weights do not match the ranges: the ranges count"},
        Case{
            "html_entities_and_markup",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":"text","text":"<p><b>Ogre</b> &amp; <i>troll</i> &lt;3</p><p><u>caf&#233;</u><br>end</p><span class=\"x\">s</span><a href=\"y\">l</a>","range":[1,100]})"),
            {100},
            {"{}\\b Ogre\\b0  & \\i troll\\i0  <3\\line \\ul caf\\u233\\'e9\\ulnone \\line "
             "end\\line sl"},
            "result 1",
            "HTML entities decoded: &#233; &amp; &lt;"},
        Case{
            "unknown_markup_told",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":"text","text":"<a href=\"x\">Map</a> <table><td>x</td></table>","range":[1,100]})"),
            {100},
            {"Map x"},
            "result 1",
            "markup read as plain text: <a>"},
        Case{"empty_text_kept_on_a_secondary_chart",
             SourceFormat::Foundry,
             ImportKind::Social,
             results(
                 R"({"type":0,"text":"A","range":[1,50]},{"type":0,"text":"","range":[51,100]})"),
             {50, 100},
             {"A", ""},
             "result 2",
             "no text: kept as a row with an empty text"},
        Case{"empty_text_is_no_encounter_on_the_main_chart",
             SourceFormat::Foundry,
             ImportKind::Main,
             results(
                 R"({"type":0,"text":"A","range":[1,50]},{"type":0,"text":" ","range":[51,100]})"),
             {50},
             {"A"},
             "result 2",
             "no text: its rolls find no encounter"},
        Case{
            "links_to_other_documents_keep_their_names",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":1,"text":"Goblin","documentCollection":"Actor","documentId":"a","range":[1,50]},)"
                R"({"type":"document","name":"Caves","documentUuid":"Compendium.w.t.RollTable.b","range":[51,100]})"),
            {50, 100},
            {"Goblin", "Caves"},
            "result 2",
            "a link to a document (RollTable): kept as its name \"Caves\""},
        Case{
            "version_13_name_and_description",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":"text","name":"Wolf","description":"<p>A <b>wolf</b></p>","range":[1,100]})"),
            {100},
            {"A \\b wolf\\b0 "},
            "",
            ""},
        Case{
            "texts_that_would_be_markers_or_rtf",
            SourceFormat::Foundry,
            ImportKind::Social,
            results(
                R"({"type":0,"text":"<b>Bold</b> first","range":[1,30]},{"type":0,"text":"a\\b {c} \"d\"","range":[31,60]},)"
                R"({"type":0,"text":"\\Orcs\\Goblins","range":[61,100]})"),
            {30, 60, 100},
            {"{}\\b Bold\\b0  first", "a\\'5cb \\'7bc\\'7d \\'22d\\'22", "\\Orcs\\Goblins"},
            "",
            ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Limits are scaled to 100 from the rolls in the table: 1-2 and 3-4 give 50 and 100, and 1-5 on a
// d20 gives 25. Weights work alike, 1 against 4 giving 20, and 00 at the end of a range means 100.
// The main chart is not scaled, so 11-30 keeps its limit of 30; only the first of its two range
// columns is compared here. The literal is split after \x93 because a hex escape would otherwise
// swallow the digits of the 30 that follows.
INSTANTIATE_TEST_SUITE_P(Csv, UntidySource,
                         ::testing::Values(Case{"semicolons_quotes_and_a_header",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "Roll;Result\n01\xe2\x80\x93"
                                                "30;\"Wolves; hungry\"\n31-00;\"Say \"\"hi\"\"\"\n",
                                                {30, 100},
                                                {"Wolves; hungry", "Say \\'22hi\\'22"},
                                                "line 1",
                                                "read as the header row"},
                                           Case{"tabs_and_no_header",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "1-2\tA\n3-4\tB\n",
                                                {50, 100},
                                                {"A", "B"},
                                                "",
                                                ""},
                                           Case{"pipes_with_the_name_from_the_file",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "01-04|Text one\n05-10|Text two\n",
                                                {40, 100},
                                                {"Text one", "Text two"},
                                                "",
                                                ""},
                                           Case{"a_weight_column",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "Text,Weight\nA,1\nB,3\n",
                                                {25, 100},
                                                {"A", "B"},
                                                "",
                                                ""},
                                           Case{"weights_written_after_the_text",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "text\nA{1}\nB{4}\n",
                                                {20, 100},
                                                {"A", "B"},
                                                "",
                                                ""},
                                           Case{"windows_1252",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "1-50,Caf\xe9\n51-100,B\n",
                                                {50, 100},
                                                {"Caf\\u233\\'e9", "B"},
                                                "",
                                                "not UTF-8: read as Windows-1252"},
                                           Case{"rising_limits_with_gaps",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "10,A\n25,B\n100,C\n",
                                                {10, 25, 100},
                                                {},
                                                "",
                                                "each is read as its entry's highest roll"},
                                           Case{"a_formula_in_the_header_cell",
                                                SourceFormat::Csv,
                                                ImportKind::Social,
                                                "dice: 1d20,Text\n1-5,A\n6-20,B\n",
                                                {25, 100},
                                                {},
                                                "",
                                                ""},
                                           Case{"two_range_columns_for_the_main_chart",
                                                SourceFormat::Csv,
                                                ImportKind::Main,
                                                "Moving,Still,Text\n1-10,1-5,A\n11-30,6-10,B\n",
                                                {10, 30},
                                                {},
                                                "",
                                                ""}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// On the d20, 1-2 ends at 10, 3-12 at 60, the list 13,14 at 70 and 15-20 at 100. The escaped pipe
// in the first row must stay in the text and not start a new cell. In the second table there are
// no rolls at all, so four rows get 25 each.
INSTANTIATE_TEST_SUITE_P(
    Markdown, UntidySource,
    ::testing::Values(Case{"dice_roller_lookup_table",
                           SourceFormat::Markdown,
                           ImportKind::Social,
                           "# Bandits\n\n| dice: 1d20 | Who |\n|:---|---|\n| 1-2 | **Chief** \\| "
                           "boss |\n| 3-12 | *Thugs* |\n"
                           "| 13,14 | Archers |\n| 15-20 | Nobody |\n\n^bandits\n",
                           {10, 60, 70, 100},
                           {"{}\\b Chief\\b0  | boss", "{}\\i Thugs\\i0 ", "Archers", "Nobody"},
                           "",
                           ""},
                      Case{"rows_without_rolls_are_equally_likely",
                           SourceFormat::Markdown,
                           ImportKind::Social,
                           "| Name |\n|---|\n| A |\n| B |\n| C |\n| D |\n",
                           {25, 50, 75, 100},
                           {},
                           "line 1",
                           "every row of \"Table 1\" is equally likely"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// On the d8 one face is worth 12.5, so the first limit is cut to 12, while 2, 4 and 8 fall evenly
// on 25, 50 and 100. The roll may be followed by a space, a full stop or a colon, and may have a
// leading zero. The indented last line has no roll and is joined to the entry above with a single
// space. The literal is split before 08 so that the digits do not run into the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Text, UntidySource,
    ::testing::Values(Case{"pasted_from_a_book",
                           SourceFormat::Text,
                           ImportKind::Social,
                           "d8 Device\n1 A lamp\n2. A key\n3-4: A rope, long\n05\xe2\x80\x93"
                           "08 A map of the\n   old mines\n",
                           {12, 25, 50, 100},
                           {"A lamp", "A key", "A rope, long", "A map of the old mines"},
                           "line 6",
                           "continues the entry of line 5"},
                      Case{"percentile_with_00",
                           SourceFormat::Text,
                           ImportKind::Social,
                           "01-60 A\n61-00 B\n",
                           {60, 100},
                           {},
                           "",
                           ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PickTable, ByNumberNameOrBlockId) {
    // The block id night-id differs from the heading Night, so that finding one cannot pass for
    // finding the other. Each table has a single row, which makes its text enough to tell which
    // table was taken.
    const std::string md =
        "## Day\n\n| dice: 1d4 | x |\n|---|---|\n| 1-4 | Sun |\n\n^day\n\n"
        "## Night\n\n| dice: 1d4 | x |\n|---|---|\n| 1-4 | Moon |\n\n^night-id\n";
    // The number counts from 1, so "2" is the second table, the same one that the name and the
    // block id lead to.
    for (const std::string choice : {"2", "Night", "night-id"}) {
        const ix::ChartImport import =
            importText(md, SourceFormat::Markdown, ImportKind::Social, choice);
        ASSERT_FALSE(import.failure) << choice;
        EXPECT_EQ(loaded(import).rows.front().text, "Moon") << choice;
    }
    // A choice that fits no table must fail instead of falling back to the first one, and the
    // message lists the names that could have been chosen.
    const ix::ChartImport missing =
        importText(md, SourceFormat::Markdown, ImportKind::Social, "Dusk");
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->item, "table Dusk");
    EXPECT_NE(missing.failure->message.find("Day, Night"), std::string::npos);
}

TEST(MainChart, StillColumnFromASecondTable) {
    // Two tables in one array, the first for the moving column and the second for the still one.
    // Bears stand in both, Wolves only in the first and Ghosts only in the second, so each way of
    // matching rows by text occurs once. The "No encounter" results fill both tables up to 100.
    const std::string json =
        R"([{"name":"G Moving","formula":"1d100","results":[{"type":"text","text":"Wolves","range":[1,10]},)"
        R"({"type":"text","text":"Bears","range":[11,15]},{"type":"text","text":"No encounter","range":[16,100]}]},)"
        R"({"name":"G Still","formula":"1d100","results":[{"type":"text","text":"Bears","range":[1,2]},)"
        R"({"type":"text","text":"Ghosts","range":[3,4]},{"type":"text","text":"No encounter","range":[5,100]}]}])";
    const ix::ChartImport import = importText(json, SourceFormat::Foundry, ImportKind::Main);
    ASSERT_FALSE(import.failure) << notices(import);
    const ChartRecord record = loaded(import);
    // Three rows, not four: "No encounter" gets none, and its rolls are simply those above the
    // last limit. Ghosts have no moving rolls, so their limit repeats the 15 of the Bears and
    // leaves them a width of zero.
    EXPECT_EQ(limitsOf(record), (std::vector<int>{10, 15, 15}));
    // The still column in the same row order: Wolves have no rolls and stay at 0, Bears take 1-2
    // and Ghosts 3-4.
    EXPECT_EQ(limitsOf(record, true), (std::vector<int>{0, 2, 4}));
    // The item counts within the still table, where Ghosts are the second result, although they
    // are row 3 of the chart.
    EXPECT_TRUE(told(import, "result 2", "found in the still table only"));
}

TEST(Limits, PastTheChartLimitsRefusedWithTheCount) {
    std::string many;
    // One entry more than an encounter chart may hold. The whole import is refused, not cut to
    // 200, and the message must give both the count found and the limit.
    for (int i = 1; i <= 201; ++i) many += std::to_string(i) + " Entry\n";
    const ix::ChartImport encounters = importText(many, SourceFormat::Text, ImportKind::Social);
    ASSERT_TRUE(encounters.failure);
    EXPECT_NE(encounters.failure->message.find("201 entries"), std::string::npos);
    EXPECT_NE(encounters.failure->message.find("at most 200"), std::string::npos);

    std::string weather;
    // A weather entry needs five texts, here parted by slashes, so that the count is the reason
    // for the refusal and not a lack of columns. Weather charts have a lower limit than encounter
    // charts: 101 entries are too many.
    for (int i = 1; i <= 101; ++i) weather += std::to_string(i) + " a / b / c / d / e\n";
    const ix::ChartImport w = importText(weather, SourceFormat::Text, ImportKind::Weather);
    ASSERT_TRUE(w.failure);
    EXPECT_NE(w.failure->message.find("101 entries"), std::string::npos);

    std::string exactly;
    // Exactly 200 entries must still pass, which pins the limit from the other side. Only the
    // absence of a failure is checked, not how the rolls are shared out.
    for (int i = 1; i <= 200; ++i) exactly += std::to_string(i) + " Entry\n";
    EXPECT_FALSE(importText(exactly, SourceFormat::Text, ImportKind::Social).failure);
}

TEST(Failures, NameWhereTheSourceCannotBeRead) {
    // The JSON breaks off inside the results array, so there is no row or result to name and the
    // place is given as a byte position.
    const ix::ChartImport json =
        importText("{\"results\": [", SourceFormat::Foundry, ImportKind::Social);
    ASSERT_TRUE(json.failure);
    // rfind with a start of 0 can match only at the beginning, so this tests the prefix and leaves
    // the byte number open.
    EXPECT_EQ(json.failure->item.rfind("byte ", 0), 0U);
    const ix::ChartImport csv =
        importText("dice: 1d6,Text\n1-2,A\nthree,B\n", SourceFormat::Csv, ImportKind::Social);
    ASSERT_TRUE(csv.failure);
    EXPECT_EQ(csv.failure->item, "line 3");
    // The range is sound, but only two text columns follow it where a weather chart needs five.
    const ix::ChartImport weather = importText("1-2,A,B\n", SourceFormat::Csv, ImportKind::Weather);
    ASSERT_TRUE(weather.failure);
    EXPECT_NE(weather.failure->message.find("five text columns"), std::string::npos);
}

TEST(Detect, FormatFromTheContent) {
    // The name "x" has no extension, so here and in the next three checks the content alone must
    // decide. Blanks before the opening brace do not hide the JSON.
    EXPECT_EQ(ix::detectFormat("  {\"results\":[]}", "x"), SourceFormat::Foundry);
    EXPECT_EQ(ix::detectFormat("| a | b |\n|---|---|\n| 1 | x |\n", "x"), SourceFormat::Markdown);
    EXPECT_EQ(ix::detectFormat("1-4;Wolves\n5-6;Bears\n", "x"), SourceFormat::Csv);
    // The comma inside an entry must not turn a plain list into CSV.
    EXPECT_EQ(ix::detectFormat("d6 Things\n1 A, b\n2 C\n", "x"), SourceFormat::Text);
    // Here the file name's extension settles it: lines much like those above, with a comma in only
    // one of them, count as CSV.
    EXPECT_EQ(ix::detectFormat("1 A, b\n2 C\n", "table.csv"), SourceFormat::Csv);
}

}  // namespace
}  // namespace olvar::testing
