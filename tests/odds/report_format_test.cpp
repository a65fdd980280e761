// SPDX-License-Identifier: MIT
#include "odds/report_format.h"

#include <gtest/gtest.h>

#include "odds/chart_inspector.h"
#include "odds_fixtures.h"

namespace olvar::odds {
namespace {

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
    EXPECT_EQ(
        formatReport(smallReport(), ReportFormat::Json),
        R"({"charts":[{"file":"slot1","kind":"main","rows":[)"
        R"({"line":2,"limit":50,"stillLimit":25,"text":"A \\b x\\b0 .","pMoving":0.5,"pStill":0.25},)"
        R"({"line":3,"limit":60,"stillLimit":30,"text":"!Q","pMoving":0.1,"pStill":0.05}],)"
        R"("pEncounterMoving":0.5,"pEncounterStill":0.25,)"
        R"("expectedMoving":0.999999970197678,"expectedStill":0.333333333333333,)"
        R"("pLimitMoving":1.49011611938477e-08,"pLimitStill":2.22044604925031e-16,)"
        R"("warnings":[{"line":3,"message":"unknown link letter Q (!Q) gives nothing; on the main chart that ends the list"}]},)"
        R"({"file":"slot2","kind":"secondary","rows":[{"line":2,"limit":100,"text":"Deer, \\i shy\\i0 ","p":1}],"warnings":[]},)"
        R"({"file":"Winter.oem","kind":"weather","rows":[{"line":2,"text":"Cold / Dry / Clear / Snow / Calm","p":1,"pItems":[1,1,1,1,1]}],"warnings":[]}]})"
        "\n");
}

TEST(ReportFormat, CsvQuotesFieldsWithCommasAndNamesWarningsPerRow) {
    const std::string csv = formatReport(smallReport(), ReportFormat::Csv);
    EXPECT_NE(csv.find("slot1,main,3,60,30,!Q,,0.1,0.05,unknown link letter Q (!Q) gives nothing; "
                       "on the main chart that ends the list\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("slot2,secondary,2,100,,\"Deer, \\i shy\\i0 \",1,,,\n"), std::string::npos)
        << csv;
}

TEST(ReportFormat, TextAndMarkdownShowStretchesAndWarningsWithLines) {
    const std::string text = formatReport(smallReport(), ReportFormat::Text);
    EXPECT_NE(text.find("Moving: encounter per roll 50%"), std::string::npos) << text;
    EXPECT_NE(text.find("slot1:3: unknown link letter Q"), std::string::npos) << text;
    const std::string markdown = formatReport(smallReport(), ReportFormat::Markdown);
    EXPECT_NE(markdown.find("| 3 | 60 | 30 | 10% | 5% | !Q (!) |"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("| 2 | 50 | 25 | 50% | 25% | A \\\\b x\\\\b0 . |"), std::string::npos)
        << markdown;
}

TEST(PercentText, KeepsSmallChancesApart) {
    EXPECT_EQ(percentText(0), "0%");
    EXPECT_EQ(percentText(0.125), "12.5%");
    EXPECT_EQ(percentText(1.0), "100%");
    EXPECT_EQ(percentText(0.0000312), "0.00312%");
    // One format for every figure: decimals, never an exponent.
    EXPECT_EQ(percentText(1.49e-08), "0.00000149%");
    EXPECT_EQ(percentText(0.0075), "0.75%");
    EXPECT_EQ(percentText(1e-12), "< 0.000001%");
    for (const double p : {1e-3, 1e-5, 1.49e-8, 3e-9})
        EXPECT_EQ(percentText(p).find('e'), std::string::npos) << percentText(p);
}

}  // namespace
}  // namespace olvar::odds
