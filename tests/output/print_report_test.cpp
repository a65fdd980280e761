// SPDX-License-Identifier: MIT
#include "output/print_report.h"

#include <gtest/gtest.h>

#include <string>

#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "support/pandoc.h"

namespace olvar {
namespace {

ReportParameters nothingLoaded() {
    ReportParameters parameters;
    parameters.mainChart = "(none)";
    parameters.social = "(none)";
    parameters.vegetation = "(none)";
    parameters.water = "(none)";
    parameters.terrain = "(none)";
    parameters.still = false;
    parameters.hours = "4";
    parameters.season = "Spring";
    return parameters;
}

const std::string kTwoEncounters =
    "\\b 0:12 \\plain\\f2\\fs17 Wolves\\par \\b 3:40 \\plain\\f2\\fs17 Bandits\\par ";

// What the printed page says: the title, the parameter block in two columns, the encounters.
TEST(ReportDocument, ReadsAsTitleParametersAndTheResult) {
    const std::string report = reportDocument(nothingLoaded(), resultDocument(kTwoEncounters));
    EXPECT_EQ(rtfToPlainText(report),
              "Encounter Results\n\nSelected Parameters:\n\n"
              "Main Chart: (none)\tSocial/Culture: (none)\n"
              "Movement: moving\tVegetation: (none)\n"
              "Hours: 4\tWater Source: (none)\n"
              "Weather: Spring\tTerrain: (none)\n\n"
              "Encounters:\n\n"
              "0:12 Wolves\n3:40 Bandits");
}

// A result stamped with a campaign's date prints the span below the other parameters, read back
// by pandoc as well; one without a campaign prints no such line.
TEST(ReportDocument, TellsTheCampaignSpanWhenThereIsOne) {
    ReportParameters parameters = nothingLoaded();
    parameters.campaign = "Thursday 6 January 2000 AD, 22:00\u2013Friday 7 January 2000 AD, 02:00";
    const std::string report = reportDocument(parameters, resultDocument(kTwoEncounters));
    const std::string text = rtfToPlainText(report);
    EXPECT_NE(text.find("Weather: Spring\tTerrain: (none)\nCampaign: " + parameters.campaign +
                        "\n\nEncounters:"),
              std::string::npos)
        << text;
    if (testing::pandocInstalled()) {
        const std::string read = testing::pandocRead(report, "rtf");
        EXPECT_NE(read.find("Campaign: " + parameters.campaign), std::string::npos) << read;
    }
    EXPECT_EQ(rtfToPlainText(reportDocument(nothingLoaded(), resultDocument(kTwoEncounters)))
                  .find("Campaign"),
              std::string::npos);
}

// The printed body is the view's body at the larger size, closed as the view's document is.
TEST(ReportDocument, EndsWithTheViewsBodyAtThePrintSize) {
    const std::string view = resultDocument(kTwoEncounters);
    const std::string report = reportDocument(nothingLoaded(), view);
    const std::string tail = printedBody(view) + rtfFooter();
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
    // Nothing of the report is left at the view's size.
    EXPECT_EQ(report.find("\\fs17"), std::string::npos) << report;
}

// The report and the view's document share their font and colour tables, so a chart text that
// names font 1 or 2 looks alike on screen and on paper.
TEST(ReportDocument, UsesTheTablesOfTheResultDocument) {
    const std::string report = reportDocument(nothingLoaded(), resultDocument("x"));
    const std::size_t tablesEnd = rtfHeader().find("\\pard");
    ASSERT_NE(tablesEnd, std::string::npos);
    EXPECT_EQ(report.substr(0, tablesEnd), rtfHeader().substr(0, tablesEnd));
}

// The result closes the report as the view holds it, only at the larger type size: the same
// text, every body-size run at 12 points, and the document closed as the view's is.
TEST(ReportDocument, EndsWithTheViewsBodyAtTheLargerSize) {
    const std::string body =
        "\\b 0:12 \\plain\\f2\\fs17 Wolves\\par \\b 3:40 \\plain\\f2\\fs17 Bandits\\par ";
    const std::string view = resultDocument(body);
    const std::string report = reportDocument(nothingLoaded(), view);
    const std::string printed = printedBody(view);
    EXPECT_TRUE(report.ends_with(printed + rtfFooter()));
    EXPECT_TRUE(rtfToPlainText(report).ends_with(rtfToPlainText(view)));
    EXPECT_EQ(printed.find("\\fs17"), std::string::npos);
    EXPECT_EQ(printed.size(), body.size());
    EXPECT_EQ(rtfToPlainText(rtfHeader() + printed + rtfFooter()), rtfToPlainText(view));
}

TEST(ReportDocument, NamesTheChartsMovementHoursAndSeason) {
    ReportParameters parameters;
    parameters.mainChart = "Forest";
    parameters.social = "Elves";
    parameters.vegetation = "Woods";
    parameters.water = "Springs";
    parameters.terrain = "Hills";
    parameters.still = true;
    parameters.hours = "2";
    parameters.season = "Winter";
    const std::string report = reportDocument(parameters, resultDocument("x"));
    for (const char* part :
         {"Main Chart\\plain\\f2\\fs24 : Forest\\tab",
          "Social/Culture\\plain\\f2\\fs24 : Elves\\par ", "Movement\\plain\\f2\\fs24 : still\\tab",
          "Vegetation\\plain\\f2\\fs24 : Woods\\par ", "Hours\\plain\\f2\\fs24 : 2\\tab",
          "Water Source\\plain\\f2\\fs24 : Springs\\par ", "Weather\\plain\\f2\\fs24 : Winter\\tab",
          "Terrain\\plain\\f2\\fs24 : Hills\\par "})
        EXPECT_NE(report.find(part), std::string::npos) << part;
}

struct BodyCase {
    const char* name;
    std::string viewRtf;
    std::string printed;
};

class PrintedBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(PrintedBody, StripsTheFrameOnlyWhenPresentAndEnlargesTheBody) {
    EXPECT_EQ(printedBody(GetParam().viewRtf), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedBody,
    ::testing::Values(
        BodyCase{"Framed", resultDocument("\\b T: \\plain\\f2\\fs17 Swamp"),
                 "\\b T: \\plain\\f2\\fs24 Swamp"},
        BodyCase{"NoHeader", "\\plain\\f2\\fs17 a" + rtfFooter(), "\\plain\\f2\\fs24 a"},
        BodyCase{"NoFooter", rtfHeader() + "a\\par ", "a\\par "},
        BodyCase{"NoFrame", "{\\rtf1 \\fs17 a\\fs17 b}", "{\\rtf1 \\fs24 a\\fs24 b}"},
        BodyCase{"EveryOccurrenceEvenInsideLongerWords", resultDocument("\\fs170\\fs17\\fs17"),
                 "\\fs240\\fs24\\fs24"},
        BodyCase{"OnlyTheFrame", resultDocument(""), ""},
        // A view whose document is shorter than the frame keeps what it has.
        BodyCase{"HeaderOnlyInPart", rtfHeader().substr(0, 10), rtfHeader().substr(0, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Captions and hours are shown as typed, whatever RTF they seem to hold.
TEST(ReportDocument, CaptionsAndHoursAreTextNotRtf) {
    ReportParameters parameters = nothingLoaded();
    parameters.mainChart = "{Draft} T\xC3\xA6rnhold \\b";
    parameters.hours = "4}\\par";
    const std::string report = reportDocument(parameters, resultDocument("Wolves"));
    EXPECT_NE(report.find("\\{Draft\\} T\\u230\\'e6rnhold \\\\b"), std::string::npos) << report;
    const std::string plain = rtfToPlainText(report);
    EXPECT_NE(plain.find("Main Chart: {Draft} T\xC3\xA6rnhold \\b\t"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Hours: 4}\\par\t"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Wolves"), std::string::npos) << plain;
}

}  // namespace
}  // namespace olvar
