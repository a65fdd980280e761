#include "output/result_document.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

// The frame is written out here in full: the printed report strips exactly these texts from
// the view's document, so a changed blank or backslash would leave them in the print.
TEST(ResultDocument, FramesTheBodyWithTheFixedPrologueAndEpilogue) {
    EXPECT_EQ(rtfHeader(),
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
              "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss MS Sans Serif;}}\r\n"
              "{\\colortbl\\red0\\green0\\blue0;}\r\n"
              "\\deflang1033\\pard\\plain\\f2\\fs17");
    EXPECT_EQ(rtfFooter(), "\r\n\\par }");
    EXPECT_EQ(resultDocument("\\b No encounters.\\plain\\f2\\fs17 "),
              rtfHeader() + "\\b No encounters.\\plain\\f2\\fs17 " + rtfFooter());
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
