// SPDX-License-Identifier: MIT
#include "rtf/markdown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

struct MarkdownCase {
    const char* name;
    std::string rtf;
    std::string markdown;
};

const std::string kHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs17 ";

class RtfToMarkdown : public ::testing::TestWithParam<MarkdownCase> {};

TEST_P(RtfToMarkdown, GivesTheFormattingInMarkdown) {
    EXPECT_EQ(rtfToMarkdown(GetParam().rtf), GetParam().markdown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfToMarkdown,
    ::testing::Values(
        // The encounter list: bold time stamps, one line each, the footer's empty paragraph gone.
        MarkdownCase{"TimedLines",
                     kHead +
                         "\\b 00:05 \\plain\\f0\\fs17 - Wolves\\par \\b 03:40 \\plain\\f0\\fs17 "
                         "- Bandits\\par \r\n\\par }",
                     "**00:05** - Wolves\n\n**03:40** - Bandits"},
        // Markers hug the words: blanks stay outside them.
        MarkdownCase{"BlanksOutsideMarkers", kHead + "a\\b  bold \\b0 b}", "a **bold** b"},
        MarkdownCase{"ItalicAndStrike", kHead + "\\i it\\i0  \\strike gone\\strike0}",
                     "*it* ~~gone~~"},
        MarkdownCase{"BoldItalic", kHead + "\\b\\i both}", "***both***"},
        // Underline has no Markdown form.
        MarkdownCase{"UnderlineDropped", kHead + "\\ul Terrain\\ulnone : Swamp}", "Terrain: Swamp"},
        MarkdownCase{"MarkupEscaped", kHead + "a*b_c [x] `y` \\\\z <t>}",
                     "a\\*b\\_c \\[x\\] \\`y\\` \\\\z \\<t\\>"},
        MarkdownCase{"LeadingMarkersEscaped",
                     kHead + "# not a heading\\par - not a list\\par "
                             "12. not a number\\par +1}",
                     "\\# not a heading\n\n\\- not a list\n\n12\\. not a number\n\n\\+1"},
        MarkdownCase{"InnerMarkersKept", kHead + "Orcs - 2d6 #3}", "Orcs - 2d6 #3"},
        MarkdownCase{"LineBreak", kHead + "one\\line two}", "one\\\ntwo"},
        MarkdownCase{"Accents", kHead + "Caf\\'e9}", "Caf\xC3\xA9"},
        MarkdownCase{"Empty", "{\\rtf1 }", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar
