// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "output/result_document.h"
#include "rtf/fixtures.h"
#include "rtf/reader.h"

namespace olvar::rtf {
namespace {

// The reader's font table goes away with the reader, so a run keeps a copy of its font entry and
// no pointer into the table.
struct Run {
    // A copy, because the reader hands over a view of the text.
    std::string text;
    CharFormat format;  // its font pointer cleared
    std::string fontName;
    // Empty when the run has no font, which the name alone would not tell from a font with an
    // empty name.
    std::optional<Font> font;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> runs;
};

// Keeps every run and paragraph as the reader hands them over.
class RecordingSink : public Sink {
  public:
    // Stays 0 in the sink until the reader reports a width.
    void defaultTabWidth(int twips) override { deftab = twips; }
    // Name and font entry are copied through the pointer first, and the pointer is cleared
    // afterwards; the other order would lose them. Each call adds one run, and neighbours with
    // equal formats are not merged, so the tests see exactly how the reader splits the text.
    void text(std::string_view utf8, const CharFormat& format) override {
        Run run{std::string(utf8), format, format.font ? format.font->name : "", std::nullopt};
        if (format.font) run.font = *format.font;
        run.format.font = nullptr;
        current.runs.push_back(std::move(run));
    }
    // Recorded as a run of its own holding a newline, with the format in force at the break.
    void lineBreak(const CharFormat& format) override { text("\n", format); }
    // The paragraph's format arrives at its end, after its runs, so the runs are gathered first
    // and the format is filled in here. The character format of the paragraph mark is not kept.
    void paragraphEnd(const ParagraphFormat& format, const CharFormat&) override {
        current.format = format;
        paragraphs.push_back(std::move(current));
        // A moved-from paragraph has no guaranteed content, so it is reset before the next run is
        // added.
        current = {};
    }
    // Stores the last paragraph even when it is empty. A document ending in \par therefore gives
    // one paragraph more than it has breaks, and the expected counts below include it.
    void documentEnd(const ParagraphFormat& format) override {
        current.format = format;
        paragraphs.push_back(std::move(current));
        ++ends;
    }

    std::vector<Paragraph> paragraphs;
    Paragraph current;
    int deftab = 0;
    // Counts the calls, so that a test can tell one document end from none or several.
    int ends = 0;
};

// The result outlives the reader, which works because the sink keeps copies of the fonts and no
// pointers to them.
RecordingSink readAll(std::string_view rtf) {
    RecordingSink sink;
    read(rtf, sink);
    return sink;
}

TEST(RtfFormat, EncounterLineHasTheTimeInBold) {
    const auto sink =
        readAll(resultDocument("\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "));
    ASSERT_GE(sink.paragraphs.size(), 1u);
    const auto& runs = sink.paragraphs[0].runs;
    // \plain drops the bold and also the font and size, which is why the body sets \f2\fs17 again
    // before the dash.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "00:05 ");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[1].text, "- Wolves (size 12)");
    EXPECT_FALSE(runs[1].format.bold);
    for (const auto& run : runs) {
        // Sizes are in half points, so 17 is 8.5 points. The first run gets its size from the
        // document wrapped around the body, since the body sets none before the time.
        EXPECT_EQ(run.format.halfPoints, 17);
        EXPECT_EQ(run.fontName, "MS Sans Serif");
        ASSERT_TRUE(run.font.has_value());
        EXPECT_EQ(run.font->family, FontFamily::Swiss);
        EXPECT_FALSE(run.format.colour.has_value());  // no \cf: the automatic colour
    }
    // In twips, 1440 to the inch: 720 is half an inch.
    EXPECT_EQ(sink.deftab, 720);
    EXPECT_EQ(sink.ends, 1);
}

TEST(RtfFormat, WeatherLabelIsUnderlined) {
    const auto sink = readAll(resultDocument(
        "\\b Weather:\\plain\\f2\\fs17 \\par    \\ul Temperature\\plain\\f2\\fs17 : cold"));
    // The label and its \par make up paragraph 0, so the temperature line is paragraph 1.
    ASSERT_GE(sink.paragraphs.size(), 2u);
    const auto& runs = sink.paragraphs[1].runs;
    // "\par " and "\fs17 " each end with their delimiter blank, which is not text.
    ASSERT_EQ(runs.size(), 3u);
    // Four blanks follow \par in the source: the first ends the control word and the other three
    // are text.
    EXPECT_EQ(runs[0].text, "   ");
    EXPECT_FALSE(runs[0].format.underline);
    EXPECT_EQ(runs[1].text, "Temperature");
    EXPECT_TRUE(runs[1].format.underline);
    EXPECT_EQ(runs[2].text, ": cold");
    EXPECT_FALSE(runs[2].format.underline);
}

TEST(RtfFormat, SymbolFontKeepsItsEntry) {
    const auto sink = readAll(resultDocument("\\f1 a\\f2 b"));
    const auto& runs = sink.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].fontName, "Symbol");
    ASSERT_TRUE(runs[0].font.has_value());
    // That a font is a symbol font is known from its font table entry, so the entry has to come
    // along with the run.
    EXPECT_TRUE(runs[0].font->isSymbol());
    EXPECT_EQ(runs[0].font->family, FontFamily::Roman);
    EXPECT_EQ(runs[1].fontName, "MS Sans Serif");
}

struct CharCase {
    const char* name;
    const char* rtf;
    // The cases fill these by position, in this order.
    bool bold, italic, underline, strike;
    // In half points; 24, or 12 points, is what a run has when nothing sets a size.
    int halfPoints;
    // Empty stands for the automatic colour.
    std::optional<Colour> colour;
};

class CharFormatTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharFormatTest, LastRunHasTheFormat) {
    const auto& c = GetParam();
    // The colour table has three entries: the first is empty, number 1 is red and number 2 is
    // empty again. \cf1 therefore gives red, while \cf0 and \cf2 give the automatic colour.
    const std::string rtf =
        std::string("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;;}") + c.rtf + "}";
    const auto sink = readAll(rtf);
    ASSERT_FALSE(sink.paragraphs.back().runs.empty());
    // Looks at the last run, so in the case with a group it is the "x" after the closing brace
    // that is checked, not the "y" inside.
    const auto& f = sink.paragraphs.back().runs.back().format;
    EXPECT_EQ(f.bold, c.bold);
    EXPECT_EQ(f.italic, c.italic);
    EXPECT_EQ(f.underline, c.underline);
    EXPECT_EQ(f.strike, c.strike);
    EXPECT_EQ(f.halfPoints, c.halfPoints);
    EXPECT_EQ(f.colour, c.colour);
}

// Equals entry 1 of the table above, and also the colour that \cf2 selects in the Word fixture.
constexpr Colour kRed{255, 0, 0};

// A size of 0 falls back to 24, and 99999 is cut to 3276. In the last case the group sets italic
// and size 40 for "y"; its closing brace brings back the bold and size 24 that were in force
// before it, so "x" has neither change.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharFormatTest,
    ::testing::Values(
        CharCase{"Defaults", "x", false, false, false, false, 24, std::nullopt},
        CharCase{"Bold", "\\b x", true, false, false, false, 24, std::nullopt},
        CharCase{"BoldOff", "\\b\\b0 x", false, false, false, false, 24, std::nullopt},
        CharCase{"Italic", "\\i x", false, true, false, false, 24, std::nullopt},
        CharCase{"Underline", "\\ul x", false, false, true, false, 24, std::nullopt},
        CharCase{"UnderlineZero", "\\ul\\ul0 x", false, false, false, false, 24, std::nullopt},
        CharCase{"UnderlineNone", "\\uldb\\ulnone x", false, false, false, false, 24, std::nullopt},
        CharCase{"Strike", "\\strike x", false, false, false, true, 24, std::nullopt},
        CharCase{"Size", "\\fs17 x", false, false, false, false, 17, std::nullopt},
        CharCase{"SizeZeroIsDefault", "\\fs0 x", false, false, false, false, 24, std::nullopt},
        CharCase{"SizeClamped", "\\fs99999 x", false, false, false, false, 3276, std::nullopt},
        CharCase{"Colour", "\\cf1 x", false, false, false, false, 24, kRed},
        CharCase{"AutoColourEntry", "\\cf0 x", false, false, false, false, 24, std::nullopt},
        CharCase{"EmptyEntryIsAuto", "\\cf2 x", false, false, false, false, 24, std::nullopt},
        CharCase{"PlainResets", "\\b\\i\\ul\\strike\\fs40\\cf1\\plain x", false, false, false,
                 false, 24, std::nullopt},
        CharCase{"GroupRestores", "\\b{\\i\\fs40 y}x", true, false, false, false, 24,
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfParagraphFormat, AlignmentIndentsAndTabs) {
    const auto sink = readAll(
        "{\\rtf1\\pard\\qc a\\par\\pard\\qr b\\par\\pard\\qj\\li720\\ri360\\fi-240 c\\par"
        "\\pard\\tx1000\\tqr\\tx2000\\tqc\\tx3000\\tqdec\\tx4000\\tb5000 d\\par\\pard e}");
    // Four breaks make four paragraphs, and the text after the last of them is the fifth,
    // delivered at the end of the document.
    ASSERT_EQ(sink.paragraphs.size(), 5u);
    EXPECT_EQ(sink.paragraphs[0].format.alignment, Alignment::Centre);
    EXPECT_EQ(sink.paragraphs[1].format.alignment, Alignment::Right);
    const auto& p2 = sink.paragraphs[2].format;
    EXPECT_EQ(p2.alignment, Alignment::Justify);
    EXPECT_EQ(p2.leftIndent, 720);
    EXPECT_EQ(p2.rightIndent, 360);
    // A negative value starts the first line left of the others: 720 - 240 puts it at 480 twips.
    EXPECT_EQ(p2.firstLineIndent, -240);
    // An alignment word such as \tqr holds for the next stop alone. The stop at 5000 is Left again
    // although \tqdec came before the one at 4000.
    const std::vector<TabStop> tabs = {{1000, TabStop::Kind::Left},
                                       {2000, TabStop::Kind::Right},
                                       {3000, TabStop::Kind::Centre},
                                       {4000, TabStop::Kind::Decimal},
                                       {5000, TabStop::Kind::Left}};
    EXPECT_EQ(sink.paragraphs[3].format.tabStops, tabs);
    // \pard brings back the defaults, which clears the four \tx stops and the \tb one as well.
    EXPECT_EQ(sink.paragraphs[4].format, ParagraphFormat{});
}

TEST(RtfParagraphFormat, ProducerDocumentsKeepTheirAlignment) {
    const auto word = readAll(fixtures::kWord);
    ASSERT_GE(word.paragraphs.size(), 2u);
    // The Word fixture has a page header ahead of its body. Its text must not become a paragraph,
    // or the centred title would not be the first.
    EXPECT_EQ(word.paragraphs[0].format.alignment, Alignment::Centre);
    EXPECT_TRUE(word.paragraphs[0].runs.at(0).format.bold);
    EXPECT_EQ(word.paragraphs[1].format.alignment, Alignment::Left);
    // The fixture's colour table also starts with an empty entry, so \cf2 is the second colour
    // written out, which is red.
    ASSERT_TRUE(word.paragraphs[1].runs.at(0).format.colour.has_value());
    EXPECT_EQ(*word.paragraphs[1].runs.at(0).format.colour, kRed);
    const auto libre = readAll(fixtures::kLibreOffice);
    ASSERT_GE(libre.paragraphs.size(), 2u);
    EXPECT_EQ(libre.paragraphs[1].format.alignment, Alignment::Right);
    // The font's entry contains a nested group with an alternative name, and that must not end up
    // in the font's own name.
    EXPECT_EQ(libre.paragraphs[0].runs.at(0).fontName, "Liberation Serif");
    EXPECT_TRUE(libre.paragraphs[0].runs.at(0).format.bold);
}

TEST(RtfParagraphFormat, TabStopsAreCapped) {
    std::string rtf = "{\\rtf1\\pard";
    // Gives 1000 different positions, from 0 to 999, so the count below comes from the cap and not
    // from duplicates being merged.
    for (int i = 0; i < 1000; ++i) rtf += "\\tx" + std::to_string(i);
    rtf += " x}";
    const auto sink = readAll(rtf);
    EXPECT_EQ(sink.paragraphs.back().format.tabStops.size(), 64u);
}

// A group's tab stops are its own: what a group adds or clears goes when it closes, and the
// stops around it are as they were, however the groups nest.
TEST(RtfParagraphFormat, TabStopsFollowTheGroups) {
    struct Case {
        const char* rtf;
        // Has one list more than the text has \par words, for the paragraph at the end of the
        // document.
        std::vector<std::vector<int>> stops;  // of each paragraph, in twips
    };
    // In the second case the group clears the stop at 100 and sets 300 for "a". When it closes,
    // 100 is back, and \tx400 adds to it, giving 100 and 400 for "b" and for the last paragraph.
    // In the fifth, two groups side by side leave nothing behind, so 11 stands alone.
    const std::vector<Case> cases{
        {"{\\rtf1\\tx100{\\tx200 a\\par}b\\par}", {{100, 200}, {100}, {100}}},
        {"{\\rtf1\\tx100{\\pard\\tx300 a\\par}\\tx400 b\\par}", {{300}, {100, 400}, {100, 400}}},
        {"{\\rtf1\\tx1{\\tx2{\\tx3 a\\par}\\tx4 b\\par}\\tx5 c\\par}",
         {{1, 2, 3}, {1, 2, 4}, {1, 5}, {1, 5}}},
        {"{\\rtf1\\tx1{\\pard a\\par\\tx7\\pard\\tx8 b\\par}c\\par}", {{}, {8}, {1}, {1}}},
        {"{\\rtf1{\\tx9}{\\tx10}\\tx11 a\\par}", {{11}, {11}}},
        {"{\\rtf1\\tx1{\\tx2}}", {{1}}},
    };
    for (const Case& c : cases) {
        const auto sink = readAll(c.rtf);
        std::vector<std::vector<int>> stops;
        for (const Paragraph& p : sink.paragraphs) {
            // The list is added before its stops, so a paragraph without any still counts as an
            // empty list.
            stops.emplace_back();
            // Compares positions alone; the kinds of stops are checked in the alignment test.
            for (const TabStop& stop : p.format.tabStops) stops.back().push_back(stop.twips);
        }
        EXPECT_EQ(stops, c.stops) << c.rtf;
    }
}

}  // namespace
}  // namespace olvar::rtf
