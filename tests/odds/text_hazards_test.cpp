// SPDX-License-Identifier: MIT
#include "odds/text_hazards.h"

#include <gtest/gtest.h>

namespace olvar::odds {
namespace {

// Runs a table of chart texts through the hazard check and compares the complete list of messages,
// so a missing, extra or reordered message fails the case. Sound texts expect an empty list.
struct HazardCase {
    const char* text;
    // Says whether a tag follows the text. The same trailing \fs17 is a hazard only then, because
    // the control word takes the blank before the tag as its delimiter.
    bool tagged;
    std::vector<std::string> expected;
};

class TextHazards : public ::testing::TestWithParam<HazardCase> {};

TEST_P(TextHazards, NameWhatGoesWrongInTheDocument) {
    EXPECT_EQ(textHazards(GetParam().text, GetParam().tagged), GetParam().expected)
        << GetParam().text;
}

// "}{" has equal counts but closes before it opens. After \bin the braces go unreported, and bold
// is named before italic even where italic starts first.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextHazards,
    ::testing::Values(
        HazardCase{"Wolves", true, {}}, HazardCase{"A \\b March Wardens\\b0 , grey", true, {}},
        HazardCase{"Roll for monsters\\fs17",
                   true,
                   {"the text ends in the control word \\fs17, which swallows the blank before "
                    "the tag"}},
        HazardCase{"Roll for monsters\\fs17", false, {}},
        HazardCase{"Roll for monsters\\fs17 ", true, {}},
        HazardCase{"Ends in a symbol\\~", true, {}}, HazardCase{"Escaped \\\\b", true, {}},
        HazardCase{"{Open", true, {"the braces of the text do not balance"}},
        HazardCase{"Close}", true, {"the braces of the text do not balance"}},
        HazardCase{"}{", true, {"the braces of the text do not balance"}},
        HazardCase{"x\\bin3 {{{", true, {"the text holds \\bin"}},
        HazardCase{
            "\\i Grey \\b Hunter",
            true,
            {"the text turns bold on and never off", "the text turns italic on and never off"}},
        HazardCase{"\\ul Fen\\ulnone  and \\b1 x\\b0  y", true, {}},
        HazardCase{"{\\ul Fen} and \\i x\\plain  y", true, {}}));

}  // namespace
}  // namespace olvar::odds
