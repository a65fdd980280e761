// SPDX-License-Identifier: MIT
#include "output/result_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/print_report.h"
#include "rtf/plain_text.h"
#include "support/pandoc.h"

namespace olvar {
namespace {

// A body of plain text reads as exactly that text: the frame adds nothing visible, and the
// final paragraph break does not count.
TEST(ResultDocument, PlainBodyReadsAsItself) {
    for (const char* body : {kNoEncountersGenerated, "Wolves", ""}) {
        EXPECT_EQ(rtfToPlainText(resultDocument(body)), body) << body;
    }
}

TEST(ResultDocument, IsTheFrameAroundTheBody) {
    const std::string body = "\\b No encounters.\\plain\\f2\\fs17 ";
    EXPECT_EQ(resultDocument(body), rtfHeader() + body + rtfFooter());
}

// The document is one RTF group: it opens with the RTF header word and every brace closes.
TEST(ResultDocument, IsOneBalancedRtfGroup) {
    const std::string document = resultDocument("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par ");
    EXPECT_EQ(document.rfind("{\\rtf1", 0), 0u);
    int depth = 0;
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (document[i] == '{') ++depth;
        if (document[i] == '}') --depth;
        ASSERT_GE(depth, 0) << i;
        if (depth == 0) {
            EXPECT_EQ(i, document.size() - 1) << "the group closes early";
        }
    }
    EXPECT_EQ(depth, 0);
}

// The print report takes the body out of the view's document by its frame: for any body without
// a size word, the printed body is the body itself.
TEST(ResultDocument, FrameComesOffAgainForPrinting) {
    for (const char* body : {"Wolves", "\\b Terrain: \\plain\\f2 Swamp", ""})
        EXPECT_EQ(printedBody(resultDocument(body)), body) << body;
}

// A chart text can begin with digits or a blank, and a body with a chart text: the header's
// size word must not take them for its number or its delimiter, in our reader or another.
TEST(ResultDocument, BodyBeginningWithDigitsOrABlankKeepsThem) {
    for (const std::string body : {"12 orcs from the hills", " 3 wolves", "7"}) {
        const std::string document = resultDocument(body);
        EXPECT_EQ(rtfToPlainText(document), body) << document;
        EXPECT_EQ(plainText(bodyDocument(body)), body);
        EXPECT_EQ(bodyPlainText(body), body);
        EXPECT_EQ(printedBody(document), body);
        EXPECT_EQ(resultBody(document), body);
        if (testing::pandocInstalled()) {
            EXPECT_EQ(testing::pandocRead(document, "rtf"), body.substr(body.front() == ' '));
        }
    }
    // A body beginning with a control word gets the header as it always was.
    EXPECT_EQ(resultDocument("\\b x"), rtfHeader() + "\\b x" + rtfFooter());
}

// Reading a body alone gives the model of its whole document.
TEST(ResultDocument, BodyReadAloneIsTheDocumentsModel) {
    for (const char* body : {"\\b 00:05 \\plain\\f2\\fs17 - 12 Wolves\\par ", "12 orcs", " blank",
                             "\\b Weather:\\plain\\f2\\fs17 \\par    \\ul Wind", "", "}", "a\\"})
        EXPECT_EQ(bodyDocument(body), rtf::readDocument(resultDocument(body))) << body;
}

// The plain text read straight from a body is the text of its model, paragraph breaks, line
// breaks and empty paragraphs included.
TEST(ResultDocument, BodyPlainTextIsTheTextOfItsModel) {
    for (const char* body :
         {"\\b 00:05 \\plain\\f2\\fs17 - 12 Wolves\\par \\b 00:09 \\plain\\f2\\fs17 - Bears\\par ",
          "\\par \\par x", "x\\par \\par \\par y\\par \\par ", "a\\line\\line b\\line",
          "\\line\\par ", "\\par", "", "{\\b bold}\\par {}\\par plain", "\\'e9\\u8212?x"})
        EXPECT_EQ(bodyPlainText(body), plainText(bodyDocument(body))) << body;
}

// Several results in one document: each stands in paragraphs of its own, with or without an
// empty one between, as the plain text of each written one after another.
TEST(ResultDocument, JoinedBodiesReadAsTheResultsInTurn) {
    const std::vector<std::string> bodies{"12 orcs", "\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par ",
                                          "3 bears\\par", "4"};
    EXPECT_EQ(rtfToPlainText(resultDocument(joinedBodies(bodies, false))),
              "12 orcs\n00:05 - Wolves\n3 bears\n4");
    EXPECT_EQ(rtfToPlainText(resultDocument(joinedBodies(bodies, true))),
              "12 orcs\n\n00:05 - Wolves\n\n3 bears\n\n4");
}

struct ResultCase {
    const char* name;
    const char* plainText;
    bool hasResult;
};

class HasResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(HasResult, OnlyVisibleTextOtherThanTheEmptyResultCounts) {
    EXPECT_EQ(hasResult(GetParam().plainText), GetParam().hasResult);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HasResult,
    ::testing::Values(ResultCase{"EmptyResultDocument", "No encounters generated.", false},
                      ResultCase{"NoVisibleText", "", false},
                      ResultCase{"GenerateWithoutEncounters", "No encounters.", true},
                      ResultCase{"EmptyResultTextAndMore", "No encounters generated. Wolves", true},
                      ResultCase{"Roll", "Terrain: Swamp [Terrain:57]", true},
                      ResultCase{"OnlyABlank", " ", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar
