#include "output/print_report.h"

#include <gtest/gtest.h>

#include <string>

#include "output/result_document.h"
#include "rtf/plain_text.h"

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

TEST(ReportDocument, ComposesTitleParametersAndEnlargedBody) {
    const std::string view = resultDocument(
        "\\b 0:12 \\plain\\f2\\fs17 Wolves\\par \\b 3:40 \\plain\\f2\\fs17 Bandits\\par ");
    const std::string expected =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
        "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss MS Sans Serif;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;}\r\n"
        "\\deflang1033\\pard\\plain\\f2\\fs30 Encounter Results\\par\\par\\fs24"
        "\\b Selected Parameters:\\plain\\f2\\fs24\\par\\par "
        "\\tb3000\\ul Main Chart\\plain\\f2\\fs24 : (none)"
        "\\tab\\ul Social/Culture\\plain\\f2\\fs24 : (none)\\par "
        "\\ul Movement\\plain\\f2\\fs24 : moving"
        "\\tab\\ul Vegetation\\plain\\f2\\fs24 : (none)\\par "
        "\\ul Hours\\plain\\f2\\fs24 : 4"
        "\\tab\\ul Water Source\\plain\\f2\\fs24 : (none)\\par "
        "\\ul Weather\\plain\\f2\\fs24 : Spring"
        "\\tab\\ul Terrain\\plain\\f2\\fs24 : (none)\\par "
        "\\par\\b Encounters:\\plain\\f2\\fs24\\par\\par "
        "\\b 0:12 \\plain\\f2\\fs24 Wolves\\par \\b 3:40 \\plain\\f2\\fs24 Bandits\\par "
        "\r\n\\par }";
    EXPECT_EQ(reportDocument(nothingLoaded(), view), expected);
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
