// SPDX-License-Identifier: MIT
#include "rtf/document.h"

#include <gtest/gtest.h>

#include <string>

#include "rtf/html_text.h"
#include "rtf/plain_text.h"
#include "rtf/reader.h"
#include "support/pandoc.h"

namespace olvar::rtf {
namespace {

// Checks the document model that RTF is read into, and the plain text and HTML written from it.
// Most tests read a small document and compare its paragraphs and runs or the text made from them;
// one checks that reading a body after a prepared prologue equals reading both as one document.
// This head leaves its outer group open, so a test using it supplies the closing brace, and it
// ends in the blank that delimits its last control word, so digits appended to it are text.
const std::string kHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs17 ";

TEST(DocumentModel, HoldsParagraphsOfStyledRunsAndLineBreaks) {
    const Document document =
        readDocument(kHead +
                     "\\b 00:05 \\plain\\f0\\fs17 - \\i Wolves\\i0\\tab x\\line y\\par "
                     "\\ul Terrain\\ulnone : 12\\par \r\n\\par }");
    ASSERT_EQ(document.paragraphs.size(), 2u);  // the empty last paragraph is not kept
    const std::vector<rtf::Run>& first = document.paragraphs[0].runs;
    // A change of style starts a new run and a line break is a run of its own, while a tab is a
    // character in the text after it. That gives "00:05 ", "- ", "Wolves", tab and "x", the break,
    // and "y".
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0].text, "00:05 ");
    EXPECT_TRUE(first[0].style.bold);
    EXPECT_EQ(first[0].style.halfPoints, 17);
    EXPECT_EQ(first[1].text, "- ");
    EXPECT_FALSE(first[1].style.bold);
    EXPECT_EQ(first[2].text, "Wolves");
    EXPECT_TRUE(first[2].style.italic);
    EXPECT_EQ(first[3].text, "\tx");
    EXPECT_TRUE(first[4].lineBreak);
    EXPECT_EQ(first[5].text, "y");
    const std::vector<rtf::Run>& second = document.paragraphs[1].runs;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "Terrain");
    EXPECT_TRUE(second[0].style.underline);
    EXPECT_EQ(second[1].text, ": 12");
    // Line breaks and paragraph breaks both come out as one newline, with none after the last
    // paragraph.
    EXPECT_EQ(plainText(document), "00:05 - Wolves\tx\ny\nTerrain: 12");
}

TEST(DocumentModel, EmptyParagraphsInsideAreKept) {
    const Document document = readDocument(kHead + "a\\par\\par b\\par\\par}");
    // The four breaks make five paragraphs. The two empty ones at the end are dropped, while the
    // one between "a" and "b" stays.
    ASSERT_EQ(document.paragraphs.size(), 3u);
    EXPECT_TRUE(document.paragraphs[1].empty());
    EXPECT_EQ(plainText(document), "a\n\nb");
}

// What follows a prologue is read as the whole document reads it, the prologue's last control
// word delimited: a leading digit or blank stays text.
class ReadFollowing : public ::testing::TestWithParam<std::string> {};

TEST_P(ReadFollowing, GivesWhatTheDelimitedDocumentGives) {
    // Ends in a control word without its blank. Joined directly to "12 orcs", it would read as
    // size 1712 and the digits would be lost from the text.
    const std::string prologue =
        "{\\rtf1\\ansi{\\fonttbl{\\f2\\fswiss Arial;}}\\pard\\plain\\f2\\fs17";
    const PreparedPrologue prepared{prologue};
    const std::string whole = prologue + " " + GetParam() + "\r\n\\par }";
    EXPECT_EQ(readFollowing(prepared, GetParam()), readDocument(whole));
    // This prologue ends in a brace, not a control word, so no blank is put in between: it would
    // count as text.
    EXPECT_EQ(readFollowing(PreparedPrologue{prologue + "{"}, GetParam()),
              readDocument(prologue + "{" + GetParam() + "}"));
}

// The bodies begin with a digit, a blank or a control word, and some leave braces unbalanced; an
// empty one is included too.
INSTANTIATE_TEST_SUITE_P(Bodies, ReadFollowing,
                         ::testing::Values("12 orcs from the hills", " two blanks", "\\b Bold\\b0 ",
                                           "a\\par b\\line c\\par ", "Caf\\'e9 \\u8364\\'80",
                                           "unclosed {\\b group", "stray } brace", ""));

// The HTML reads back, in an HTML reader, as the plain text, with the formatting as elements and
// nothing of the text as markup.
TEST(HtmlText, ReadsBackAsThePlainTextWithItsFormatting) {
    const Document document =
        readDocument(kHead +
                     "\\b Day 1\\b0\\par <script>x()</script> &amp; \"q\" \\i it\\i0  "
                     "\\ul under\\ulnone  \\strike gone\\strike0\\line 12 orcs}");
    const std::string html = htmlText(document);
    EXPECT_NE(html.find("<strong>Day 1</strong>"), std::string::npos) << html;
    // The source already contains "&amp;" as plain characters, so its ampersand has to be escaped
    // again.
    EXPECT_NE(html.find("&lt;script&gt;x()&lt;/script&gt; &amp;amp; &quot;q&quot;"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<em>it</em>"), std::string::npos) << html;
    EXPECT_NE(html.find("<u>under</u>"), std::string::npos) << html;
    EXPECT_NE(html.find("<s>gone</s><br>12 orcs"), std::string::npos) << html;
    // Skips just the round trip; the checks on the elements have already run.
    if (!olvar::testing::pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    std::string read = olvar::testing::pandocRead(html, "html");
    // pandoc writes a paragraph break as an empty line, and struck text between "~~".
    for (std::size_t at; (at = read.find("\n\n")) != std::string::npos;) read.erase(at, 1);
    // Taking the marks out is harmless because the sample text contains no "~~" of its own.
    for (std::size_t at; (at = read.find("~~")) != std::string::npos;) read.erase(at, 2);
    EXPECT_EQ(read, plainText(document));
}

}  // namespace
}  // namespace olvar::rtf
