// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "output/result_document.h"
#include "rtf/fixtures.h"
#include "rtf/plain_text.h"

namespace olvar {
namespace {

// Checks which text a reader of an RTF document sees. One parameterised test serves the tables
// below: it reads each input straight to text and again through the document model, and both must
// give the expected string. The tables go from generated result documents through characters,
// structure and word lookup to malformed input, and two separate tests build nesting too deep to
// write out. Expected strings are UTF-8 in hex escapes, split in two where the next letter, such
// as b or c, would be taken as a further hex digit.
struct PlainCase {
    const char* name;
    // Need not be well formed: some cases leave groups open, close too many, or have no header.
    std::string rtf;
    // Compared exactly, with tabs, line ends and leading blanks. Paragraph breaks at the end of
    // the input must not appear here, but a \line at the end does.
    std::string expected;
};

// Describes the parameter in test output by its name. The texts that differ are printed by the
// failed comparison itself, so nothing is lost by leaving out the RTF.
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state, so the tables can share it. Each table has a prefix of its own, such as
// Characters or Structure, so a case name has to be unique only within its table.
class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, GivesTheVisibleText) {
    // Both checks let the test go on after a failure, so the output shows whether one way of
    // reading is off or both are.
    EXPECT_EQ(rtfToPlainText(GetParam().rtf), GetParam().expected);
    // Read straight to text or through the document model: the same text.
    EXPECT_EQ(plainText(rtf::readDocument(GetParam().rtf)), GetParam().expected);
}

// Takes a body without header or closing brace and has resultDocument build the document round it.
// What is put round the body must add nothing visible: the NoVisibleText case passes an empty body
// and expects an empty string.
std::string doc(const std::string& body) {
    return resultDocument(body);
}

// The blanks are the delicate part. In WeatherReport four blanks follow \par: the first ends the
// word and three remain, so the line starts with three blanks before "Temperature". The blank
// after \fs17 goes the same way. In PrintReport two \par in a row leave one empty line, while the
// \par before the footer disappears, as it has no text after it. A single \par gives one line end
// here, not the empty line that Markdown needs.
INSTANTIATE_TEST_SUITE_P(
    ResultDocuments, PlainTextTest,
    ::testing::Values(
        PlainCase{"EmptyResult", doc(kNoEncountersGenerated), "No encounters generated."},
        PlainCase{"EncounterLine", doc("\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "),
                  "00:05 - Wolves (size 12)"},
        PlainCase{"TwoEncounterLines",
                  doc("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par \\b 03:40 \\plain\\f2\\fs17 - "
                      "Bandits\\par "),
                  "00:05 - Wolves\n03:40 - Bandits"},
        PlainCase{"WeatherReport",
                  doc("\\b Weather:\\plain\\f2\\fs17 \\par    \\ul Temperature\\plain\\f2\\fs17 : "
                      "cold\\par    \\ul Wind\\plain\\f2\\fs17 : strong"),
                  // The blank after "\par" and after "\fs17" is each word's delimiter.
                  "Weather:\n   Temperature: cold\n   Wind: strong"},
        PlainCase{"TerrainRoll", doc("\\b Terrain: \\plain\\f2\\fs17 Swamp [Terrain: 57]"),
                  "Terrain: Swamp [Terrain: 57]"},
        PlainCase{"NoVisibleText", doc(""), ""},
        PlainCase{"OnlyParagraphBreaks", doc("\\par \\par "), ""},
        PlainCase{"PrintReport",
                  "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                  "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss MS Sans Serif;}}\r\n"
                  "{\\colortbl\\red0\\green0\\blue0;}\r\n\\deflang1033\\pard\\plain\\f2\\fs30 "
                  "Encounter Results\\par\\par\\fs24\\b Selected Parameters:\\plain\\f2\\fs24\\par"
                  "\\par \\tb3000\\ul Main Chart\\plain\\f2\\fs24 : Forest\\tab\\ul "
                  "Social/Culture\\plain\\f2\\fs24 : (none)\\par " +
                      rtfFooter(),
                  "Encounter Results\n\nSelected Parameters:\n\nMain Chart: Forest\t"
                  "Social/Culture: (none)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Characters, PlainTextTest,
    ::testing::Values(
        PlainCase{"HexIn1252", "{\\rtf1\\ansi caf\\'e9}", "caf\xC3\xA9"},
        PlainCase{"HexIn1252Specials", "{\\rtf1\\ansi \\'80\\'93x\\'94}",
                  "\xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D"},
        PlainCase{"HexInAnsiCpg1251", "{\\rtf1\\ansi\\ansicpg1251 \\'e0\\'c1}", "\xD0\xB0\xD0\x91"},
        PlainCase{"HexInAnsiCpg1250", "{\\rtf1\\ansi\\ansicpg1250 \\'9a\\'e8}", "\xC5\xA1\xC4\x8D"},
        PlainCase{"HexInAnsiCpg1253", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}", "\xCE\xB1\xCE\xB2"},
        PlainCase{"UnknownCodePageReadsAs1252", "{\\rtf1\\ansi\\ansicpg9999 \\'e9}", "\xC3\xA9"},
        PlainCase{"FontCharsetWinsOverAnsiCpg",
                  "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial "
                  "Cyr;}}\\f0\\'e0\\f1\\'e0}",
                  "\xC3\xA0\xD0\xB0"},
        PlainCase{"FontCpgWinsOverCharset",
                  "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0\\cpg1251 X;}}\\f0\\'e0}", "\xD0\xB0"},
        PlainCase{"RawEightBitTextInCodePage", "{\\rtf1\\ansi\\ansicpg1251 \xE0}", "\xD0\xB0"},
        PlainCase{"UnicodeWithFallback", "{\\rtf1 caf\\u233?s}", "caf\xC3\xA9s"},
        PlainCase{"UnicodeHexFallback", "{\\rtf1 \\u233\\'e9x}", "\xC3\xA9x"},
        PlainCase{"UnicodeUc0", "{\\rtf1\\uc0 \\u233 x}", "\xC3\xA9x"},
        PlainCase{"UnicodeUc2", "{\\rtf1\\uc2 \\u233??x}", "\xC3\xA9x"},
        PlainCase{"UnicodeUc2HexFallback", "{\\rtf1\\uc2 \\u1044\\'c4\\'e4x}", "\xD0\x94x"},
        PlainCase{"UcRestoredAfterGroup", "{\\rtf1{\\uc2 \\u233??}\\u233?x}", "\xC3\xA9\xC3\xA9x"},
        PlainCase{"UnicodeNegative", "{\\rtf1 \\u-4064?}", "\xEF\x80\xA0"},
        PlainCase{"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
        PlainCase{"LoneSurrogate", "{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBDx"},
        PlainCase{"UnicodeClampedHigh", "{\\rtf1\\uc0 \\u99999}", "\xEF\xBF\xBF"},
        PlainCase{"UnicodeClampedLow", "{\\rtf1\\uc0 \\u-99999}", "\xE8\x80\x80"},
        PlainCase{"Symbols",
                  "{\\rtf1 a\\~b\\_c\\{\\}\\\\\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
                  "\\rdblquote}",
                  "a\xC2\xA0"
                  "b\xE2\x80\x91"
                  "c{}\\\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2"
                  "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
        PlainCase{"OptionalHyphen", "{\\rtf1 ab\\-cd}",
                  "ab\xC2\xAD"
                  "cd"},
        PlainCase{"SymbolFontText",
                  "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}a\\f1 ab\\'b7}",
                  "a\xCE\xB1\xCE\xB2\xE2\x80\xA2"},
        PlainCase{"SymbolFontPrivateUse",
                  "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\u-3913?}", "\xE2\x80\xA2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Binary data is taken by count and not searched for braces: in IgnorableSkipsBinaryBraces \bin3
// takes three closing braces, the fourth ends the group and "b" is shown. Destinations such as
// pictures, headers and stylesheets give no text, nor does an unknown one marked \*, but an
// unknown word without the star is merely ignored and its text stays. A backslash before CR LF
// makes one paragraph break, not two, while bare line ends in the source make none. In tables each
// \cell gives a tab, also the last before \row, which gives the line end.
INSTANTIATE_TEST_SUITE_P(
    Structure, PlainTextTest,
    ::testing::Values(
        PlainCase{"ParagraphsAndFinalBreak", "{\\rtf1 a\\par b\\par}", "a\nb"},
        PlainCase{"EmptyParagraphsKept", "{\\rtf1 a\\par\\par b}", "a\n\nb"},
        // Paragraph breaks at the end hold nothing visible and are not part of the text.
        PlainCase{"TrailingParagraphBreaksDropped", "{\\rtf1 a\\par\\par \\par}", "a"},
        PlainCase{"TrailingLineBreakKept", "{\\rtf1 a\\line}", "a\n"},
        PlainCase{"LineBreak", "{\\rtf1 a\\line b}", "a\nb"},
        PlainCase{"Tab", "{\\rtf1 a\\tab b}", "a\tb"},
        PlainCase{"BackslashNewlineIsParagraph", "{\\rtf1 a\\\r\nb}", "a\nb"},
        PlainCase{"LineEndsInSourceIgnored", "{\\rtf1 a\r\nb\rc\nd}", "abcd"},
        PlainCase{"DelimiterSpaceConsumed", "{\\rtf1\\b  two}", " two"},
        PlainCase{"NegativeParameterNoDelimiter", "{\\rtf1\\li-720x}", "x"},
        PlainCase{"IgnorableDestinationSkipped", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        PlainCase{"IgnorableSkipsBinaryBraces", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", "ab"},
        PlainCase{"BinaryDataNeverShown", "{\\rtf1 a\\bin4 xyz}b}", "ab"},
        PlainCase{"UnknownWordIgnored", "{\\rtf1 a\\zzz b\\zzz12 c}", "abc"},
        PlainCase{"FieldShowsResult",
                  "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", "shown"},
        PlainCase{"FieldInstructionWithoutStar", "{\\rtf1{\\field{\\fldinst PAGE}{\\fldrslt 3}}}",
                  "3"},
        PlainCase{"PictureSkipped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", "ab"},
        PlainCase{"ObjectSkipped",
                  "{\\rtf1 a{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict 00}}}b}", "ab"},
        PlainCase{"InfoStylesheetHeaderFooterSkipped",
                  "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}"
                  "{\\footer F}body}",
                  "body"},
        PlainCase{"FontTableWithoutInnerGroups",
                  "{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fcharset204 Cyr;}\\f1\\'e0}",
                  "\xD0\xB0"},
        PlainCase{"ListTextShown", "{\\rtf1{\\pntext\\f0 \\'b7\\tab}{\\*\\pn\\pnlvlblt}Item}",
                  "\xC2\xB7\tItem"},
        PlainCase{"TableCellsAsTabs", "{\\rtf1\\trowd a\\cell b\\cell\\row c}", "a\tb\t\nc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Longer documents from rtf/fixtures.h, where the rules tested singly above have to work together.
// The expected texts mix accented Latin letters with Cyrillic, the euro sign, a Greek letter and
// U+1F600, which needs two 16-bit units, so a change in how fonts or code pages are chosen is
// likely to show here.
INSTANTIATE_TEST_SUITE_P(
    Producers, PlainTextTest,
    ::testing::Values(PlainCase{"WordPad", rtf::fixtures::kWordPad,
                                "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                "e\nSecond\tline \xE2\x82\xAC"},
                      PlainCase{"Word", rtf::fixtures::kWord,
                                "Title\nNa\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D "
                                "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 link"},
                      PlainCase{
                          "LibreOffice", rtf::fixtures::kLibreOffice,
                          "Caf\xC3\xA9 and \xD0\x94\xD0\xB0 \xF0\x9F\x98\x80\nRight \xCE\xB1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Known words are told apart from words that share their first letters or their length.
INSTANTIATE_TEST_SUITE_P(
    WordLookup, PlainTextTest,
    ::testing::Values(
        PlainCase{"ShortWordKnown", "{\\rtf1 a\\line b}", "a\nb"},
        PlainCase{"ShorterThanAKnownWord", "{\\rtf1 a\\lin b}", "ab"},
        PlainCase{"LongerThanAKnownWord", "{\\rtf1 a\\tabs b}", "ab"},
        PlainCase{"EightLettersKnown", "{\\rtf1 a{\\footnote hidden}b}", "ab"},
        PlainCase{"EighthLetterDiffers", "{\\rtf1 a{\\footnotx shown}b}", "ashownb"},
        PlainCase{"NineLettersKnown", "{\\rtf1 a\\ldblquote b}",
                  "a\xE2\x80\x9C"
                  "b"},
        // The same first eight letters as a known word, then others.
        PlainCase{"NinthLetterDiffers", "{\\rtf1 a\\ldblquotx b}", "ab"},
        PlainCase{"LongDestinationKnown", "{\\rtf1 a{\\listoverridetable hidden}b}", "ab"},
        PlainCase{"LongDestinationLastLetterDiffers", "{\\rtf1 a{\\listoverridetablx shown}b}",
                  "ashownb"},
        PlainCase{"LongDestinationOneLetterMore", "{\\rtf1 a{\\listoverridetables shown}b}",
                  "ashownb"},
        PlainCase{"CaseMatters", "{\\rtf1 a\\Line b\\LINE c}", "abc"},
        // The same with a long text after each word.
        PlainCase{"ShortWordKnownThenText", "{\\rtf1 a\\line b and a long text after it}",
                  "a\nb and a long text after it"},
        PlainCase{"ShorterThanAKnownWordThenText", "{\\rtf1 a\\lin b and a long text after it}",
                  "ab and a long text after it"},
        PlainCase{"LongerThanAKnownWordThenText", "{\\rtf1 a\\tabs b and a long text after it}",
                  "ab and a long text after it"},
        PlainCase{"EightLettersKnownThenText",
                  "{\\rtf1 a{\\footnote hidden and a long text after it}b}", "ab"},
        PlainCase{"EighthLetterDiffersThenText",
                  "{\\rtf1 a{\\footnotx shown and a long text after it}b}",
                  "ashown and a long text after itb"},
        PlainCase{"NinthLetterDiffersThenText", "{\\rtf1 a\\ldblquotx b and a long text after it}",
                  "ab and a long text after it"},
        PlainCase{"NineLettersKnownThenText", "{\\rtf1 a\\ldblquote b and a long text after it}",
                  "a\xE2\x80\x9C"
                  "b and a long text after it"},
        PlainCase{"CaseMattersThenText", "{\\rtf1 a\\Line b\\LINE c and a long text after it}",
                  "abc and a long text after it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Malformed input: what the reader shows, as decided for a read-only viewer.
INSTANTIATE_TEST_SUITE_P(
    Malformed, PlainTextTest,
    ::testing::Values(
        // The document ends where the input ends.
        PlainCase{"MissingClosingBraces", "{\\rtf1 a\\par b{\\b c", "a\nbc"},
        // A closing brace with no open group is ignored; reading goes on.
        PlainCase{"StrayClosingBrace", "{\\rtf1 a}}b}c", "abc"},
        // Parameters are clamped, never wrapped round.
        PlainCase{"ParameterOutOfRange", "{\\rtf1\\fs99999999999999\\li-99999999 x\\uc-5 \\u233 y}",
                  "x\xC3\xA9y"},
        // \bin longer than the input takes what there is and shows none of it.
        PlainCase{"BinaryPastTheEnd", "{\\rtf1 a\\bin1000 xyz", "a"},
        // A \' without two hex digits gives nothing; the rest reads as text.
        PlainCase{"TruncatedHex", "{\\rtf1 a\\'4", "a4"},
        PlainCase{"HexWithNonHexDigit", "{\\rtf1 a\\'4xb}", "a4xb"},
        PlainCase{"HexAtEnd", "{\\rtf1 a\\'", "a"}, PlainCase{"BackslashAtEnd", "{\\rtf1 a\\", "a"},
        // A control word past 32 letters matches no word and is ignored.
        PlainCase{"OverlongControlWord", "{\\rtf1 a\\parparparparparparparparparparparparpar b}",
                  "ab"},
        // Parameter digits past ten are dropped; the word still ends at the first non-digit.
        PlainCase{"ParameterDigitCap", "{\\rtf1\\fs123456789012345678901234567890 x}", "x"},
        // An empty colour entry and a colour number past the table read as the automatic colour.
        PlainCase{"ColourPastTable", "{\\rtf1{\\colortbl;}\\cf40 x}", "x"},
        // A font number that the table does not hold reads in the document's code page.
        PlainCase{"UnknownFont", "{\\rtf1\\ansi\\ansicpg1251\\f99 \\'e0}", "\xD0\xB0"},
        // No {\rtf header at all: the bytes are read as RTF text still.
        PlainCase{"NoHeader", "plain words", "plain words"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text must survive nesting of 100000 groups inside the document's own. A reader that called
// itself for each group could run out of stack on this, and one that gave up at its limit would
// lose "deep". Only the text is checked, not whether the bold still applies at that depth.
TEST(PlainTextDeepNesting, GroupsPastTheCapAreReadFlat) {
    std::string rtf = "{\\rtf1 ";
    // The blank after \b is its delimiter, so these groups add no text and the result can begin
    // directly with "deep".
    for (int i = 0; i < 100000; ++i) rtf += "{\\b ";
    rtf += "deep";
    for (int i = 0; i < 100000; ++i) rtf += "}";
    // This blank follows a closing brace and not a control word, so it is text and must appear in
    // the result. The words still stand inside the document's group, which the brace at the end
    // closes.
    rtf += " after}";
    EXPECT_EQ(rtfToPlainText(rtf), "deep after");
}

// Inside a skipped group the nesting goes on for 5000 levels, each with text of its own. A level
// that did not take over the skipping from the group around it would let "hidden" through.
TEST(PlainTextDeepNesting, SkippedDestinationPastTheCapStaysSkipped) {
    // The \* marks the destination as one to skip if its word is unknown, so the skipping starts
    // here and has to last until the brace that closes this group.
    std::string rtf = "{\\rtf1 a{\\*\\x ";
    for (int i = 0; i < 5000; ++i) rtf += "{hidden";
    for (int i = 0; i < 5000; ++i) rtf += "}";
    // The first brace closes the skipped group, so "b" is visible again. Skipping that went on
    // past it would leave just "a".
    rtf += "}b}";
    EXPECT_EQ(rtfToPlainText(rtf), "ab");
}

}  // namespace
}  // namespace olvar
