// SPDX-License-Identifier: MIT
// Bodies put together from the readings of their pieces read as the whole body reads: where the
// pieces cannot be joined so, the body is read whole instead.
#include "rtf/piece_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "rtf/plain_text.h"

namespace olvar::rtf {
namespace {

// Compares bodies put together by a PieceReader with the same RTF read in one go. Each case lists
// the pieces of a body and tells whether their readings can be joined; the result must be the same
// either way, and the reader's count of bodies read whole shows which way was taken. The same
// bodies are then used with heads put before them, where the reader gives no value if the two
// cannot be joined. The remaining tests hold the kept readings to their limits and check that
// RtfText keeps its piece boundaries.
struct PiecesCase {
    const char* name;
    std::vector<std::string> pieces;
    bool joined;  // put together from the pieces' readings, not read whole
};

// Appends piece by piece because the boundaries are what is tested: one string built first and
// then appended would arrive as a single piece. An empty list gives a body with no pieces.
RtfText bodyOf(const std::vector<std::string>& pieces) {
    RtfText body;
    for (const std::string& piece : pieces) body += piece;
    return body;
}

// A cut may fall where the pieces apart mean something else than together: "A \b" and "old move"
// join into the word \bold, and "x\fs2" with "4 y" into \fs24. What comes before also counts:
// "abc" stands once after \f1 and once after \plain\f2\fs17, so a reading filed under the piece's
// text alone would not tell the two apart.
const std::vector<PiecesCase> kCases = {
    {"a timed line", {"\\b ", "00:12 ", "\\plain\\f2\\fs17 ", "- ", "Wolves", "\\par "}, true},
    {"chart texts with words, groups and escapes",
     {"\\b ", "01:10 ", "\\plain\\f2\\fs17 ", "- ", "Fran\\u231\\'e7oise, {\\i or else}",
      " [Social/Culture:23]", "\\par ", "A \\b toll-gang\\b0  of six", " (size 7)"},
     true},
    {"the same piece twice, and once more bold",
     {"\\b Gale\\b0 , down", "\\par ", "\\b Gale\\b0 , down", "\\b ", "\\b Gale\\b0 , down"},
     true},
    {"a word that the next piece lengthens", {"A \\b", "old move"}, false},
    {"a word whose delimiter the next piece gives", {"Gale\\b0", " (size 5)"}, false},
    {"a number that the next piece lengthens", {"x\\fs2", "4 y"}, false},
    {"a number the next piece's letters do not touch", {"x\\fs20", "abc"}, true},
    {"a group left open", {"{\\i or else", " (size 3)", "\\par ", "next"}, false},
    {"a brace that closes the document's group", {"x}", "y"}, false},
    {"plain letters in the symbol font", {"\\f1 ", "abc", "\\plain\\f2\\fs17 ", "abc"}, true},
    {"the fallback count carried on", {"\\uc0 ", "\\u233 x"}, true},
    {"a fallback character still to skip", {"\\u233", "e rest"}, false},
    {"a backslash at the end", {"x\\", "par y"}, false},
    {"half an escape at the end", {"x\\'e", "9y"}, false},
    {"binary data", {"\\bin3 ", "abcdef"}, false},
    {"a skipped destination", {"{\\*\\foo hidden}", "shown"}, true},
    {"a font table in a piece", {"{\\fonttbl{\\f2\\fcharset2 Symbol;}}", "abc"}, false},
    {"a default font in a piece", {"\\deff1 ", "\\plain x"}, false},
    {"a surrogate pair across pieces", {"\\u-10179?", "\\u-8704?"}, false},
    {"paragraphs, empty ones and a line break",
     {"a\\par ", "\\par ", "b\\line ", "c\\par \\par "},
     true},
    {"escaped bytes side by side", {"caf\\'e9", "\\'e8"}, false},
    {"an escaped byte, then text", {"caf\\'e9", " cr\\'e8me"}, true},
    {"raw bytes past ASCII", {"caf\xe9", " cr\xe8me"}, true},
    {"a body that begins with a digit", {"12 orcs"}, true},
    {"a body that begins with a blank", {" x", "\\par "}, true},
    {"a word at the very end", {"x", "\\b"}, true},
    {"a paragraph format", {"\\pard\\qc centred", "\\par ", "left"}, true},
    {"nothing", {}, true},
    {"a word cut before its negative number", {"x\\u-", "3913?y"}, false},
};

TEST(PieceReaderTest, GivesWhatTheWholeBodyReadsAs) {
    // One reader serves both rounds and must not be made anew inside the loop, or the second round
    // would find no kept readings.
    PieceReader reader(rtfHeader());
    // Twice over: the second time every piece's reading is the one kept.
    for (int round = 0; round < 2; ++round) {
        for (const PiecesCase& c : kCases) {
            SCOPED_TRACE(c.name);
            const RtfText body = bodyOf(c.pieces);
            // The count runs on over the cases and rounds, so each case looks at the difference
            // from here.
            const std::size_t wholeBefore = reader.bodiesReadWhole();
            EXPECT_EQ(reader.plainText(body), bodyPlainText(body.rtf()));
            // Read once and used for both comparisons below: a second call would raise the count
            // again for a body that cannot be joined.
            const Document document = reader.document(body);
            EXPECT_EQ(document, bodyDocument(body.rtf()));
            EXPECT_EQ(markdownText(document), markdownText(bodyDocument(body.rtf())));
            // A body that cannot be joined is read whole twice, once for plainText and once for
            // document. The second round expects the same 2, so such a body is read whole again
            // each time it is asked for.
            EXPECT_EQ(reader.bodiesReadWhole() - wholeBefore, c.joined ? 0u : 2u);
        }
    }
}

// A head put before bodies whose readings are known, as a campaign's heading is put above a result:
// put together where the head leaves the reader as a body finds it, nothing otherwise.
struct HeadCase {
    const char* name;
    std::vector<std::string> pieces;
    // False means no value at all, for whichever body follows, even if that body's text would have
    // come out the same.
    bool textJoined;
    bool documentJoined;  // also needs the head's last paragraph ended
};

// Plain text can go on in the middle of a paragraph, but a document would have to merge the head's
// last paragraph with the body's first, hence the true and false of "Heading: ". A head ending in
// a bare \par is refused because the body's first characters could still belong to the word: from
// " x" it would take the blank as its delimiter.
const std::vector<HeadCase> kHeads = {
    {"a heading with its span",
     {"\\b ", "Thursday 6 January 2000 AD", ", ", "22:00", "\\'96", "Friday 7 January 2000 AD",
      ", ", "02:00", "\\plain\\f2\\fs17\\par "},
     true,
     true},
    {"a heading with escapes",
     {"\\b ", "Fran\\u231\\'e7ois", ", ", "10:00", "\\plain\\f2\\fs17\\par "},
     true,
     true},
    {"a heading and an empty paragraph", {"\\b T\\plain\\f2\\fs17\\par ", "\\par "}, true, true},
    {"nothing", {}, true, true},
    {"a heading in the same paragraph", {"Heading: "}, true, false},
    {"a line break in the same paragraph", {"a\\line "}, true, false},
    {"a heading that leaves bold on", {"\\b Heading\\par "}, false, false},
    {"a heading whose last word the body would lengthen",
     {"\\b x\\plain\\f2\\fs17\\par"},
     false,
     false},
    {"a heading that leaves a group open", {"{\\i x\\par "}, false, false},
    {"a heading in the symbol font", {"\\f1 x\\par "}, false, false},
};

// Runs each head against each body from kCases, also those that cannot be joined from their own
// pieces. That does not matter here, since the body comes in as a finished reading and only the
// head is given in pieces.
TEST(PieceReaderTest, PutsAHeadBeforeABodyAsTheTwoReadTogether) {
    PieceReader reader(rtfHeader());
    for (int round = 0; round < 2; ++round) {
        for (const HeadCase& h : kHeads) {
            SCOPED_TRACE(h.name);
            const RtfText head = bodyOf(h.pieces);
            for (const PiecesCase& c : kCases) {
                SCOPED_TRACE(c.name);
                const std::string body = bodyOf(c.pieces).rtf();
                const std::string whole = head.rtf() + body;
                const auto text = reader.plainTextWithHead(head, bodyPlainText(body));
                if (h.textJoined) {
                    // An assertion that leaves the test at once, because the next line
                    // dereferences the optional and an empty one must not be.
                    ASSERT_TRUE(text.has_value());
                    EXPECT_EQ(*text, bodyPlainText(whole));
                } else {
                    EXPECT_FALSE(text.has_value());
                }
                const auto document = reader.documentWithHead(head, bodyDocument(body));
                if (h.documentJoined) {
                    ASSERT_TRUE(document.has_value());
                    EXPECT_EQ(*document, bodyDocument(whole));
                } else {
                    EXPECT_FALSE(document.has_value());
                }
            }
        }
    }
}

TEST(PieceReaderTest, KeepsABoundedNumberOfReadings) {
    PieceReader reader(rtfHeader());
    for (std::size_t i = 0; i < PieceReader::kMaxReadings + 10; ++i) {
        RtfText body("\\b ");
        // The right-hand side is one string and so one piece, new on each pass because of the
        // number, while "\b " comes back each time.
        body += "\\i " + std::to_string(i) + "\\i0 ";
        // Also holds after the limit is passed, so making room for new readings must not spoil the
        // text given.
        ASSERT_EQ(reader.plainText(body), std::to_string(i));
    }
    EXPECT_LE(reader.readingsKept(), PieceReader::kMaxReadings);
}

TEST(PieceReaderTest, KeepsABoundedNumberOfBytes) {
    PieceReader reader(rtfHeader());
    // Long chart texts, each read once: what is kept stays within the bound, a piece past it.
    const std::size_t longText = 1024 * 1024;
    for (std::size_t i = 0; i < 12; ++i) {
        // The number in front makes each text different; equal texts could share one kept reading
        // and the bytes would not add up.
        const std::string text = std::to_string(i) + std::string(longText, 'x');
        RtfText body("\\b ");
        body += "\\i " + text + "\\i0 ";
        ASSERT_EQ(reader.plainText(body), text);
        // The margin is 2 * (1048576 + 64) = 2097280 bytes, room for one long piece counted at
        // twice its length. It is checked on each pass, so growth in between cannot hide behind a
        // later clean-up.
        EXPECT_LE(reader.bytesKept(), PieceReader::kMaxBytes + 2 * (longText + 64));
    }
}

TEST(PieceReaderTest, KeepsThePiecesOfTextsJoined) {
    RtfText a("\\b ");
    a += "x";
    RtfText b("y\\par ");
    b += std::string("z");
    // Both sides have two pieces, and the sum must have four: "x" and "y\par " meet in the middle
    // but are not merged.
    const RtfText joined = a + b;
    ASSERT_EQ(joined.pieceCount(), 4u);
    EXPECT_EQ(joined.piece(0), "\\b ");
    EXPECT_EQ(joined.piece(1), "x");
    EXPECT_EQ(joined.piece(2), "y\\par ");
    EXPECT_EQ(joined.piece(3), "z");
    // Comparison with a string goes by the joined characters and takes no notice of where the
    // pieces end.
    EXPECT_EQ(joined, "\\b xy\\par z");
    EXPECT_EQ(RtfText().pieceCount(), 0u);
    // Appending an empty text adds no piece, so the count stays 0 and does not become 1.
    EXPECT_EQ((RtfText() + "").pieceCount(), 0u);
}

}  // namespace
}  // namespace olvar::rtf
