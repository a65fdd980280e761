// SPDX-License-Identifier: MIT
#include "rtf/markdown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtf/plain_text.h"
#include "support/pandoc.h"

namespace olvar {
namespace {

// Checks rtfToMarkdown in two ways. One table pairs RTF inputs with the exact Markdown they must
// give. A second table holds texts that look like markup: each is converted, read back through
// pandoc as CommonMark, and must show the same lines that rtfToPlainText gives for the same RTF.
// The read-back part is skipped where pandoc is not installed, so there the exact strings are the
// sole check.
struct MarkdownCase {
    const char* name;
    std::string rtf;
    std::string markdown;
};

// Leaves the document's group open, so a case that builds on it brings the closing brace. The last
// blank is the delimiter of \fs17 and not text: without it, a case beginning with "1)" would turn
// the size into \fs171.
const std::string kHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs17 ";

class RtfToMarkdown : public ::testing::TestWithParam<MarkdownCase> {};

// The strings are compared whole, so a surplus line end at the bottom fails too: TimedLines ends
// in two \par, yet its Markdown stops at "Bandits".
TEST_P(RtfToMarkdown, GivesTheFormattingInMarkdown) {
    EXPECT_EQ(rtfToMarkdown(GetParam().rtf), GetParam().markdown);
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and refuses duplicates. Paragraphs come out with an empty line between them, while
// \line gives a backslash and one line end.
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
        // "&amp;" would read as "&", "1)" would start an ordered list, "===" under a line a
        // heading.
        MarkdownCase{"EntitiesEscaped", kHead + "Salt &amp; pepper &#65;}",
                     "Salt \\&amp; pepper \\&#65;"},
        MarkdownCase{"ParenthesisListEscaped", kHead + "1) not a list\\par 12) nor this}",
                     "1\\) not a list\n\n12\\) nor this"},
        MarkdownCase{"HeadingUnderlineEscaped", kHead + "Title\\line ===}", "Title\\\n\\==="},
        MarkdownCase{"InnerMarkersKept", kHead + "Orcs - 2d6 #3}", "Orcs - 2d6 #3"},
        MarkdownCase{"LineBreak", kHead + "one\\line two}", "one\\\ntwo"},
        MarkdownCase{"Accents", kHead + "Caf\\'e9}", "Caf\xC3\xA9"},
        MarkdownCase{"Empty", "{\\rtf1 }", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What a CommonMark reader makes of the Markdown is the document's own plain text, for texts
// that look like markup.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A last line without a line end sets end to the size, so start becomes size + 1 and the loop
    // stops. For "a\nb" start goes 0, 2, 4.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // Blank lines are dropped and outer blanks cut, since Markdown puts an empty line between
        // paragraphs where plain text has none. Only the words and their order by line are
        // compared.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) lines.push_back(line.substr(first));
        start = end + 1;
    }
    return lines;
}

class MarkdownReadBack : public ::testing::TestWithParam<const char*> {};

TEST_P(MarkdownReadBack, GivesThePlainTextInACommonMarkReader) {
    if (!testing::pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    // The text follows a bold label, so one that starts with \par or \line puts its marker at the
    // start of a line, where Markdown would give it meaning.
    const std::string rtf = kHead + "\\b Label: \\b0 " + GetParam() + "\\par second}";
    const std::string markdown = rtfToMarkdown(rtf);
    EXPECT_EQ(textLines(testing::pandocRead(markdown, "commonmark")),
              textLines(rtfToPlainText(rtf)))
        << markdown;
    // Nothing of the text becomes live HTML.
    const std::string html = testing::pandocRead(markdown, "commonmark", "html");
    EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    // The label's own bold does not trip this, because pandoc writes bold as <strong>.
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<del>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<ol"), std::string::npos) << html;
    // The open prefix matches <h1> to <h6> and also <hr>, which "===" or "---" could produce. It
    // needs the HTML to be a fragment, as <html> and <head> would match too.
    EXPECT_EQ(html.find("<h"), std::string::npos) << html;
}

// These texts hold characters a test name may not have, so the tests are named by position, and a
// text added in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(HostileTexts, MarkdownReadBack,
                         ::testing::Values("<script>alert(1)</script>", "<b>bold</b>", "~~struck~~",
                                           "Salt &amp; pepper", "&#65; &copy;", "*not* _em_",
                                           "`code`", "[link](http://x)", "a | b", "\\par 1) first",
                                           "\\par 12. twelfth", "\\par # heading", "\\par - item",
                                           "\\par + item", "\\par > quote",
                                           "\\line ===", "\\line ---", "back\\\\slash", "!\\{x\\}"),
                         [](const auto& info) { return "Text" + std::to_string(info.index); });

}  // namespace
}  // namespace olvar
