// SPDX-License-Identifier: MIT
#include "output/print_report.h"

#include "charts/text_decoding.h"
#include "output/journey_report.h"
#include "output/result_document.h"
#include "output/rtf_vocabulary.h"

namespace olvar {

namespace {

using rtf_words::kBodySize;
using rtf_words::kPrintSize;

// After the result document's tables: the title and the heading of the parameter block.
constexpr std::string_view kReportHead =
    "\\fs30 Encounter Results\\par\\par\\fs24\\b Selected Parameters:\\plain\\f2\\fs24\\par\\par ";

}  // namespace

// Copies the text between matches and writes the print size in place of each match: "a\fs17 b"
// becomes "a\fs24 b".
std::string printedBody(std::string_view viewRtf) {
    const std::string_view body = resultBody(viewRtf);

    // One pass from the left does what replacing the first occurrence until none is left does:
    // "\fs24" never combines with its neighbours into a new "\fs17".
    std::string printed;
    // Both size words are five characters long, so the result is exactly as long as body.
    printed.reserve(body.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = body.find(kBodySize, at);
        if (found == std::string_view::npos) {
            printed += body.substr(at);
            break;
        }
        printed += body.substr(at, found - at);
        printed += kPrintSize;
        at = found + kBodySize.size();
    }
    return printed;
}

// Appends the report from front to back, so the order of the statements is the order on the page.
// The parameters are plain text and pass through plainTextToRtf; viewRtf is RTF already and only
// has its sizes changed.
std::string reportDocument(const ReportParameters& parameters, std::string_view viewRtf) {
    std::string report(rtf_words::kDocumentStart);
    // kDocumentStart ends without a font size, so the head sets one first.
    report += kReportHead;
    report += "\\tb3000\\ul Main Chart\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.mainChart);
    report += "\\tab\\ul Social/Culture\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.social) +
              "\\par ";
    report += "\\ul Movement\\plain\\f2\\fs24 : ";
    report += parameters.still ? "still" : "moving";
    report += "\\tab\\ul Vegetation\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.vegetation) +
              "\\par ";
    report += "\\ul Hours\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.hours);
    report +=
        "\\tab\\ul Water Source\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.water) + "\\par ";
    report += "\\ul Weather\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.season);
    report +=
        "\\tab\\ul Terrain\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.terrain) + "\\par ";
    // An empty journey or campaign drops its whole line, label included.
    if (!parameters.journey.empty())
        report += journeyReportLine(plainTextToRtf(parameters.journey));
    if (!parameters.campaign.empty())
        report +=
            "\\ul Campaign\\plain\\f2\\fs24 : " + plainTextToRtf(parameters.campaign) + "\\par ";
    // With the view's header stripped, this \fs24 sizes the body up to its first size word of its
    // own. The final blank delimits \par, so a body starting with "12" stays text instead of
    // becoming \par12.
    report += "\\par\\b Encounters:\\plain\\f2\\fs24\\par\\par ";
    report += printedBody(viewRtf);
    report += rtfFooter();
    return report;
}

}  // namespace olvar
