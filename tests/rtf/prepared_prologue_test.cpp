// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "output/result_document.h"
#include "rtf/fixtures.h"
#include "rtf/reader.h"

namespace olvar::rtf {
namespace {

// Writes every event with its whole format, so that two readings compare as texts.
class TranscriptSink : public Sink {
  public:
    // Twips go in as the plain number, so two readings with different default tabs differ in this
    // line even when all else agrees.
    void defaultTabWidth(int twips) override { out += "deftab " + std::to_string(twips) + "\n"; }
    void text(std::string_view utf8, const CharFormat& format) override {
        out += "text [" + std::string(utf8) + "] " + describe(format) + "\n";
    }
    void lineBreak(const CharFormat& format) override { out += "line " + describe(format) + "\n"; }
    // The paragraph's own format and that of its mark go on one line, so a reading that loses only
    // the mark's character format still shows a difference.
    void paragraphEnd(const ParagraphFormat& format, const CharFormat& mark) override {
        out += "par " + describe(format) + " " + describe(mark) + "\n";
    }
    void documentEnd(const ParagraphFormat& format) override {
        out += "end " + describe(format) + "\n";
    }

    // One line for each event, in the order the reader sends them; a missing, extra or reordered
    // event therefore changes the text.
    std::string out;

  private:
    // Four flags, then the size in half-points: bold alone at 17 half-points gives "1000/17". Font
    // and colour are added only when set, so an unset one differs from one with default values.
    static std::string describe(const CharFormat& f) {
        std::string d = std::to_string(f.bold) + std::to_string(f.italic) +
                        std::to_string(f.underline) + std::to_string(f.strike) + "/" +
                        std::to_string(f.halfPoints);
        // The font's fields are written, not its identity, so fonts held by two separate readings
        // compare by content.
        if (f.font)
            d += "/" + f.font->name + "," + std::to_string(static_cast<int>(f.font->family)) + "," +
                 std::to_string(f.font->charset) + "," + std::to_string(f.font->codePage);
        if (f.colour)
            d += "/#" + std::to_string(f.colour->red) + "," + std::to_string(f.colour->green) +
                 "," + std::to_string(f.colour->blue);
        return d;
    }
    // Alignment and the three indents, then the stops in stored order: "0,360,0,-360|720:0" has
    // one stop at 720 twips. The same stops in another order count as a difference.
    static std::string describe(const ParagraphFormat& p) {
        std::string d = std::to_string(static_cast<int>(p.alignment)) + "," +
                        std::to_string(p.leftIndent) + "," + std::to_string(p.rightIndent) + "," +
                        std::to_string(p.firstLineIndent);
        for (const TabStop& t : p.tabStops)
            d += "|" + std::to_string(t.twips) + ":" + std::to_string(static_cast<int>(t.kind));
        return d;
    }
};

// The reference: one plain pass over all of the text, with no prepared state.
std::string readWhole(std::string_view rtf) {
    TranscriptSink sink;
    read(rtf, sink);
    return sink.out;
}

// Takes the complete text, prologue included, not just the part after it, so both helpers can be
// given the same argument.
std::string readPrepared(const PreparedPrologue& prologue, std::string_view rtf) {
    TranscriptSink sink;
    prologue.read(rtf, sink);
    return sink.out;
}

struct PrologueCase {
    const char* name;
    const char* prologue;  // nullptr: the result document's
    const char* document;  // read as prologue + document, unless it starts with "!"
    // A false here still demands equal transcripts: the prepared prologue must then give the
    // result of an ordinary reading.
    bool shortWay;         // whether the prologue is read ahead for this document
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PrologueCase; failures then show the row's name.
void PrintTo(const PrologueCase& c, std::ostream* os) {
    *os << c.name;
}

class PreparedPrologueTest : public ::testing::TestWithParam<PrologueCase> {};

TEST_P(PreparedPrologueTest, GivesWhatAWholeReadingGives) {
    const PrologueCase& c = GetParam();
    const std::string prologue = c.prologue ? c.prologue : rtfHeader();
    // After "!" the text is used as it stands, without prologue or footer. Other rows get
    // rtfFooter() at the end, even those with a prologue of their own.
    const std::string document =
        c.document[0] == '!' ? std::string(c.document + 1) : prologue + c.document + rtfFooter();
    const PreparedPrologue prepared(prologue);
    EXPECT_EQ(prepared.startsWithPrologue(document), c.shortWay);
    EXPECT_EQ(readPrepared(prepared, document), readWhole(document));
    // The prepared state is not spent by a reading.
    EXPECT_EQ(readPrepared(prepared, document), readWhole(document));
}

// Joining can change the last token of the prologue: "\b" followed by "old}" becomes the word
// "\bold", and "\fs17" followed by "5" becomes "\fs175". State read ahead up to the seam would be
// wrong for such documents, so those rows expect false.
INSTANTIATE_TEST_SUITE_P(
    Table, PreparedPrologueTest,
    ::testing::Values(
        PrologueCase{"EncounterLines", nullptr,
                     "\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par \\b 01:10 "
                     "\\plain\\f2\\fs17 - Elves \\ul seen\\plain\\f2\\fs17 \\par ",
                     true},
        PrologueCase{"EmptyResultText", nullptr, "No encounters generated.", true},
        PrologueCase{"SymbolFontAndHexBytes", nullptr, "\\f1 \\'f4\\f2 caf\\'e9 \\u233?", true},
        // A digit would lengthen \fs17, a blank would be its delimiter.
        PrologueCase{"DigitAfterTheLastNumber", nullptr, "5 wolves", false},
        PrologueCase{"BlankAfterTheLastNumber", nullptr, " wolves", false},
        PrologueCase{"NotTheResultDocument", nullptr,
                     "!{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\b bold}", false},
        PrologueCase{"TheDocumentIsThePrologue", "{\\rtf1\\ansi\\deftab360\\b",
                     "!{\\rtf1\\ansi\\deftab360\\b", true},
        // After a word without a number, letters, digits and '-' would still belong to it.
        PrologueCase{"LetterAfterAWordWithoutNumber", "{\\rtf1\\ansi\\b", "old}", false},
        PrologueCase{"MinusAfterAWordWithoutNumber", "{\\rtf1\\ansi\\fi", "-300 x}", false},
        PrologueCase{"BraceAfterAWordWithoutNumber", "{\\rtf1\\ansi\\b", "{x}}", true},
        PrologueCase{"PrologueEndingInAGroup", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}",
                     "\\cf1 red}", true},
        // Prologues that show something, or leave text waiting, are read with every document.
        PrologueCase{"PrologueWithText", "{\\rtf1 Title\\b", "\\par body}", false},
        PrologueCase{"PrologueWithAParagraph", "{\\rtf1\\par\\b", "\\par body}", false},
        PrologueCase{"PrologueEndingInText", "{\\rtf1 abc", "def}", false},
        PrologueCase{"PrologueEndingInABlank", "{\\rtf1\\b ", "x}", false},
        PrologueCase{"PrologueEndingInABackslash", "{\\rtf1\\", "par x}", false},
        PrologueCase{"PrologueEndingInAHexByte", "{\\rtf1\\'e9", "\\'e8}", false},
        PrologueCase{"PrologueEndingInsideATable", "{\\rtf1{\\fonttbl{\\f0\\fswiss Ari", "al;}}x}",
                     false}));

// Only equal transcripts are asked for here, not whether a fixture begins with the header. One
// prepared object serves all three, so a reading that left traces in it could show up in the next.
TEST(PreparedPrologue, ReadsTheFixturesAsAWholeReadingDoes) {
    const PreparedPrologue prepared(rtfHeader());
    for (const std::string_view fixture :
         {fixtures::kWordPad, fixtures::kWord, fixtures::kLibreOffice})
        EXPECT_EQ(readPrepared(prepared, fixture), readWhole(fixture)) << fixture.substr(0, 60);
}

}  // namespace
}  // namespace olvar::rtf
