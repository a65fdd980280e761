// SPDX-License-Identifier: MIT
#include "odds/report_format.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "odds/chart_inspector.h"
#include "odds_fixtures.h"
#include "support/folder_test.h"
#include "support/pandoc.h"

namespace olvar::odds {
namespace {

// One chart of each kind, with what the formats must cope with: markup that has to vanish, a row
// with a warning, and a text with a comma. The blank after \b and the one after \b0 only end the
// control words, so the first text shows as "A x.".
OddsReport smallReport() {
    testing::OddsStore store;
    store.chart(kMainSlot, {"50,25,A \\b x\\b0 .", "60,30,!Q"});
    store.chart(kSocialSlot, {"100,\"Deer, \\i shy\\i0 \""});
    store.weather(kWinter, {"Cold,Dry,Clear,Snow,Calm"});
    BySeason<std::string> weatherFiles;
    weatherFiles[kWinter] = "Winter.oem";
    return inspectCharts(store.store(), weatherFiles);
}

TEST(ReportFormat, JsonHasTheFieldsOfEveryKind) {
    // The whole output is compared, so key order, number format and the final line break are all
    // fixed here. pEncounterMoving is 0.5 and not 0.6, because the !Q row gives nothing. From it
    // follow 1 - 0.5^25 as expectedMoving and 0.5^26 as pLimitMoving. Numbers keep at most 15
    // significant digits. Secondary and weather charts leave out the fields they have no values
    // for.
    EXPECT_EQ(
        formatReport(smallReport(), ReportFormat::Json),
        R"({"charts":[{"file":"slot1","kind":"main","rows":[)"
        R"({"line":2,"limit":50,"stillLimit":25,"text":"A x.","pMoving":0.5,"pStill":0.25},)"
        R"({"line":3,"limit":60,"stillLimit":30,"text":"→ nothing","pMoving":0.1,"pStill":0.05}],)"
        R"("pEncounterMoving":0.5,"pEncounterStill":0.25,)"
        R"("expectedMoving":0.999999970197678,"expectedStill":0.333333333333333,)"
        R"("pLimitMoving":1.49011611938477e-08,"pLimitStill":2.22044604925031e-16,)"
        R"("warnings":[{"line":3,"message":"unknown link letter Q (!Q) gives nothing; on the main chart that ends the list"}]},)"
        R"({"file":"slot2","kind":"secondary","rows":[{"line":2,"limit":100,"text":"Deer, shy","p":1}],"warnings":[]},)"
        R"({"file":"Winter.oem","kind":"weather","rows":[{"line":2,"text":"Cold / Dry / Clear / Snow / Calm","p":1,"pItems":[1,1,1,1,1]}],"warnings":[]}]})"
        "\n");
}

TEST(ReportFormat, CsvQuotesFieldsWithCommasAndNamesWarningsPerRow) {
    const std::string csv = formatReport(smallReport(), ReportFormat::Csv);
    // The main row leaves the single chance empty between its text and 0.1, since it has one
    // chance per column. The warning comes last and needs no quotes, as it holds no comma.
    EXPECT_NE(
        csv.find("slot1,main,3,60,30,\u2192 nothing,,0.1,0.05,unknown link letter Q (!Q) gives "
                 "nothing; "
                 "on the main chart that ends the list\n"),
        std::string::npos)
        << csv;
    // Here it is the other way round: the still limit, both column chances and the warning are
    // empty, and the fields stay in place so that the columns line up.
    EXPECT_NE(csv.find("slot2,secondary,2,100,,\"Deer, shy\",1,,,\n"), std::string::npos) << csv;
}

TEST(ReportFormat, TextAndMarkdownShowStretchesAndWarningsWithLines) {
    const std::string text = formatReport(smallReport(), ReportFormat::Text);
    EXPECT_NE(text.find("Moving: encounter per roll 50%"), std::string::npos) << text;
    // Warnings start with the file and the line in it.
    EXPECT_NE(text.find("slot1:3: unknown link letter Q"), std::string::npos) << text;
    const std::string markdown = formatReport(smallReport(), ReportFormat::Markdown);
    // The row's chance of 10% is its limit of 60 less the 50 before it. The mark (!) follows the
    // text of a row that has a warning; the row checked next has none.
    EXPECT_NE(markdown.find("| 3 | 60 | 30 | 10% | 5% | \u2192 nothing (!) |"), std::string::npos)
        << markdown;
    EXPECT_NE(markdown.find("| 2 | 50 | 25 | 50% | 25% | A x. |"), std::string::npos) << markdown;
}

// Texts as a chart holds them: RTF escapes and words, a pipe, a formula and an HTML tag.
OddsReport markedReport() {
    testing::OddsStore store;
    // Two blanks follow \b0: the first ends the control word and the second is shown, which gives
    // "two bands". The pipe could split a Markdown cell, and the leading = could start a formula
    // in a spreadsheet.
    store.chart(kMainSlot, {"50,25,12 orcs | \\b two\\b0  bands", "60,30,=SUM(A1:A9)"});
    store.chart(kSocialSlot, {"50,-1 morale", "100,<b>Elves</b> @home"});
    store.weather(kWinter, {"Chilly 40\\u176\\'b0F,Dry,Clear,\\b Blizzard\\b0,!SU"});
    BySeason<std::string> weatherFiles;
    weatherFiles[kWinter] = "Winter.oem";
    return inspectCharts(store.store(), weatherFiles);
}

// The texts of markedReport as a reader should see them, in row order. A change to a row there
// needs the same change here.
const std::vector<std::string> kShownMain{"12 orcs | two bands", "=SUM(A1:A9)"};
const std::vector<std::string> kShownSocial{"-1 morale", "<b>Elves</b> @home"};
const std::string kShownWeather =
    "Chilly 40\u00b0F / Dry / Clear / Blizzard / \u2192 Summer weather";

TEST(ReportFormat, EveryFormatShowsTheTextsAsTheyShow) {
    const OddsReport report = markedReport();
    const std::string text = formatReport(report, ReportFormat::Text);
    for (const std::string& shown : kShownMain) EXPECT_NE(text.find(shown), std::string::npos);
    EXPECT_NE(text.find(kShownWeather), std::string::npos) << text;
    // No control word may be left over from the RTF source.
    EXPECT_EQ(text.find("\\u176"), std::string::npos) << text;
    EXPECT_EQ(text.find("\\b"), std::string::npos) << text;

    // Parsing undoes the JSON escapes, so the comparison is with the text itself and not with its
    // spelling in the file.
    const nlohmann::json json = nlohmann::json::parse(formatReport(report, ReportFormat::Json));
    ASSERT_EQ(json["charts"].size(), 3u);
    EXPECT_EQ(json["charts"][0]["rows"][0]["text"], kShownMain[0]);
    EXPECT_EQ(json["charts"][0]["rows"][1]["text"], kShownMain[1]);
    EXPECT_EQ(json["charts"][1]["rows"][1]["text"], kShownSocial[1]);
    EXPECT_EQ(json["charts"][2]["rows"][0]["text"], kShownWeather);
}

// A spreadsheet's reader: Python's csv module, the cells of each record one a line.
std::vector<std::vector<std::string>> readCsv(const std::string& csv) {
    const testing::FreshFolder folder("olvar-odds-report");
    const std::string path = folder.write("report.csv", csv);
    // The path goes in as a quoted argument, not as part of the Python code. The empty newline
    // setting hands line ends to the csv module unchanged, as it needs them to read quoted fields
    // that hold line breaks.
    const std::string command =
        "python3 -c 'import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], "
        "newline=\"\")))))' " +
        testing::shellQuoted(path);
    std::string out;
    // If the pipe does not open or Python prints nothing, out stays empty and the parse below
    // throws, which fails the test.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return nlohmann::json::parse(out).get<std::vector<std::vector<std::string>>>();
}

TEST(ReportFormat, CsvCellsReadBackAndNoneRunsAsAFormula) {
    const std::vector<std::vector<std::string>> records =
        readCsv(formatReport(markedReport(), ReportFormat::Csv));
    // The fixed indexes below rely on this count: two main rows, two social rows and one weather
    // row follow the header.
    ASSERT_EQ(records.size(), 6u);  // the header and five rows
    const std::size_t textColumn = 5;
    EXPECT_EQ(records[0][textColumn], "text");
    EXPECT_EQ(records[1][textColumn], kShownMain[0]);
    // A cell that starts with = or - gets an apostrophe in front, so that a spreadsheet takes it
    // as text.
    EXPECT_EQ(records[2][textColumn], "'" + kShownMain[1]);
    EXPECT_EQ(records[3][textColumn], "'" + kShownSocial[0]);
    // The @ stands inside the text and not at its start, so this cell stays as it is.
    EXPECT_EQ(records[4][textColumn], kShownSocial[1]);
    EXPECT_EQ(records[5][textColumn], kShownWeather);
    for (const auto& record : records) {
        // Equal lengths show that no comma or quote in a text has split or joined fields.
        EXPECT_EQ(record.size(), records[0].size());
        for (const std::string& cell : record)
            if (!cell.empty() && std::string("=+@").find(cell.front()) != std::string::npos)
                ADD_FAILURE() << cell;
    }
}

TEST(ReportFormat, MarkdownTableNamesEachColumnOnceAndReadsBackCellForCell) {
    const std::string markdown = formatReport(markedReport(), ReportFormat::Markdown);
    // Finds the first table, which is the main chart's, and cuts out its header line.
    const std::size_t header = markdown.find("| Line |");
    ASSERT_NE(header, std::string::npos) << markdown;
    std::set<std::string> names;
    std::istringstream cells(markdown.substr(header, markdown.find('\n', header) - header));
    for (std::string cell; std::getline(cells, cell, '|');) {
        // Splitting at the pipes also gives an empty piece before the first one, which is not a
        // column.
        if (cell.find_first_not_of(' ') == std::string::npos) continue;
        // insert reports false for a name that is already in the set, so a repeated heading fails
        // here.
        EXPECT_TRUE(names.insert(cell).second) << "twice: " << cell;
    }
    EXPECT_EQ(names.size(), 6u);
    // The header checks above have already run, so without pandoc only the reading back is
    // skipped.
    if (!testing::pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    // Each table as a reader takes it: the texts whole, in the last column, with no tag live.
    const std::string html = testing::pandocRead(markdown, "gfm", "html");
    // A tag taken as HTML would come through as <b>, while an escaped one is written with
    // entities. The second pass to plain text turns those back into the characters to compare.
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    const std::string plain = testing::pandocRead(html, "html", "plain");
    for (const std::string& shown : {kShownMain[0], kShownMain[1], kShownSocial[1], kShownWeather})
        EXPECT_NE(plain.find(shown), std::string::npos) << shown << "\n" << plain;
}

TEST(PercentText, KeepsSmallChancesApart) {
    EXPECT_EQ(percentText(0), "0%");
    EXPECT_EQ(percentText(0.125), "12.5%");
    EXPECT_EQ(percentText(1.0), "100%");
    // As a percentage the value is 0.00312, and all three of its digits must be kept.
    EXPECT_EQ(percentText(0.0000312), "0.00312%");
    // One format for every figure: decimals, never an exponent.
    EXPECT_EQ(percentText(1.49e-08), "0.00000149%");
    EXPECT_EQ(percentText(0.0075), "0.75%");
    // 1e-12 is 0.0000000001%, below the smallest figure written out, so a bound is shown. It must
    // not read "0%", which stands for a chance of exactly zero.
    EXPECT_EQ(percentText(1e-12), "< 0.000001%");
    // Runs through several magnitudes, down to 3e-9, and checks only that no exponent appears.
    for (const double p : {1e-3, 1e-5, 1.49e-8, 3e-9})
        EXPECT_EQ(percentText(p).find('e'), std::string::npos) << percentText(p);
}

}  // namespace
}  // namespace olvar::odds
