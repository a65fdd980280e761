// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>
#include <vector>

#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "view/document_builder.h"
#include "view/font_fallback.h"

namespace olvar {
namespace {

// One run of text with a single format, copied out of the document so that a test can index the
// runs and compare text and format together.
struct Fragment {
    QString text;
    QTextCharFormat format;
};

// Qt joins neighbouring text of equal format into one fragment, so the number of entries counts
// changes of format and not insertions. An empty block gives an empty list, which is why callers
// assert the size before they index.
std::vector<Fragment> fragments(const QTextBlock& block) {
    std::vector<Fragment> out;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        out.push_back({it.fragment().text(), it.fragment().charFormat()});
    return out;
}

TEST(DocumentBuilder, EncounterLineHasABoldTimeAtBodySize) {
    QTextDocument doc;
    // RTF sizes are half-points, so \fs17 is 8.5 points. \plain ends the bold, and \f2\fs17 then
    // put face and size back. The bold run names neither, so its size and face come from what
    // resultDocument sets ahead of the body.
    setDocumentFromRtf(doc, resultDocument("\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "));
    // The closing \par ends the only paragraph and must not open an empty second one.
    EXPECT_EQ(doc.blockCount(), 1);
    const auto runs = fragments(doc.firstBlock());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("00:05 "));
    EXPECT_EQ(runs[0].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(runs[1].text, QStringLiteral("- Wolves (size 12)"));
    EXPECT_EQ(runs[1].format.fontWeight(), QFont::Normal);
    for (const auto& run : runs) {
        EXPECT_DOUBLE_EQ(run.format.fontPointSize(), 8.5);
        ASSERT_FALSE(run.format.fontFamilies().toStringList().isEmpty());
        // Which sans face comes first depends on the fonts installed, so the test only rules out
        // the serif default.
        EXPECT_NE(run.format.fontFamilies().toStringList().first(), defaultFamilyFor(QFont::Serif));
        EXPECT_EQ(run.format.fontStyleHint(), QFont::SansSerif);
    }
}

TEST(DocumentBuilder, WeatherLabelsAreUnderlined) {
    QTextDocument doc;
    // The first space after a control word ends that word and is not text: the four spaces after
    // \par leave an indent of three. \plain stops the underline before the colon, so a label line
    // has three runs: indent, label, and colon with value.
    setDocumentFromRtf(doc, resultDocument("\\b Weather:\\plain\\f2\\fs17 \\par    \\ul "
                                           "Temperature\\plain\\f2\\fs17 : cold\\par    \\ul "
                                           "Wind\\plain\\f2\\fs17 : strong"));
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Weather:\n   Temperature: cold\n   Wind: strong"));
    const auto runs = fragments(doc.findBlockByNumber(1));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].format.fontUnderline());
    EXPECT_EQ(runs[1].text, QStringLiteral("Temperature"));
    EXPECT_TRUE(runs[1].format.fontUnderline());
    EXPECT_FALSE(runs[2].format.fontUnderline());
}

TEST(DocumentBuilder, CharacterFormats) {
    QTextDocument doc;
    // Each letter differs from its neighbours in format, which keeps the five runs from merging.
    // \cf1 is the red entry, since the empty entry before the first semicolon is number 0, and
    // \fs48 is 24 points.
    setDocumentFromRtf(
        doc,
        "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\i a\\i0\\strike b\\strike0\\cf1 c\\cf0 d\\fs48 e}");
    const auto runs = fragments(doc.firstBlock());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[0].format.fontItalic());
    EXPECT_TRUE(runs[1].format.fontStrikeOut());
    EXPECT_EQ(runs[2].format.foreground().color(), QColor(255, 0, 0));
    // \cf0 must leave the brush unset, not set it to black, so that the text takes the colour of
    // the view's palette.
    EXPECT_FALSE(runs[3].format.hasProperty(QTextFormat::ForegroundBrush));  // automatic colour
    EXPECT_DOUBLE_EQ(runs[4].format.fontPointSize(), 24.0);
}

TEST(DocumentBuilder, BlockFormats) {
    QTextDocument doc;
    // Lengths are twips, 1440 to the inch, and come out as pixels at 96 to the inch, so each is
    // divided by 15: 1500 gives 100, 300 gives 20 and -150 gives -10. \pard clears the paragraph
    // format, so no alignment or margin carries over to the next paragraph.
    setDocumentFromRtf(doc,
                       "{\\rtf1\\pard\\qc a\\par\\pard\\qr b\\par\\pard\\qj\\li1500\\ri300\\fi-150 "
                       "c\\par\\pard\\tb3000\\tqr\\tx4500 d\\tab e\\par\\pard\\qc f}");
    ASSERT_EQ(doc.blockCount(), 5);
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    const QTextBlockFormat c = doc.findBlockByNumber(2).blockFormat();
    EXPECT_EQ(c.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(c.leftMargin(), 100.0);  // 1500 twips
    EXPECT_DOUBLE_EQ(c.rightMargin(), 20.0);
    EXPECT_DOUBLE_EQ(c.textIndent(), -10.0);
    // \tb is a bar tab, which is expected as an ordinary left tab at 3000 / 15 = 200. \tqr applies
    // to the \tx after it, giving a right tab at 4500 / 15 = 300.
    const auto tabs = doc.findBlockByNumber(3).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 200.0);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, 300.0);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    // The last paragraph has no \par of its own; its format is that at the end of the document.
    EXPECT_EQ(doc.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST(DocumentBuilder, DefaultTabWidthFromTheDocument) {
    QTextDocument doc;
    // 720 twips / 15 = 48 pixels.
    setDocumentFromRtf(doc, "{\\rtf1\\deftab720 a}");
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48.0);
}

TEST(DocumentBuilder, LineBreakStaysInTheParagraph) {
    QTextDocument doc;
    setDocumentFromRtf(doc, "{\\rtf1 a\\line b}");
    // toPlainText writes a line separator and a paragraph end both as a newline, so only the block
    // count tells \line from \par.
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\nb"));
}

TEST(DocumentBuilder, EmptyParagraphsBetweenKeepTheirSize) {
    QTextDocument doc;
    // \fs10 is in force when the second \par ends the empty paragraph, so that block is 5 points
    // high in type. The last \par, after the one that ends b, adds no block: three are expected,
    // not four.
    setDocumentFromRtf(doc, "{\\rtf1\\fs40 a\\par\\fs10\\par\\fs24 b\\par\\par}");
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.findBlockByNumber(1).text(), QString());
    // An empty block has no fragments, so its size can only be read from the block's own character
    // format.
    EXPECT_DOUBLE_EQ(doc.findBlockByNumber(1).charFormat().fontPointSize(), 5.0);
}

TEST(DocumentBuilder, ReplacesTheWholeDocument) {
    QTextDocument doc;
    // The first load leaves two blocks and bold text, so the second shows that neither the old
    // text nor its weight survives.
    setDocumentFromRtf(doc, "{\\rtf1\\b first\\par second}");
    setDocumentFromRtf(doc, resultDocument(kNoEncountersGenerated));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(kNoEncountersGenerated));
    EXPECT_EQ(fragments(doc.firstBlock()).at(0).format.fontWeight(), QFont::Normal);
}

// Built as one edit: a document told of every insertion on its own lays out the growing block
// again each time, which makes a long paragraph of many short runs quadratic.
TEST(DocumentBuilder, BuildsTheDocumentAsOneEdit) {
    std::string rtf = "{\\rtf1 ";
    // Each pass adds a bold and a normal run, 400 in all in the first paragraph, so a signal for
    // each insertion would go far past the limit below.
    for (int i = 0; i < 200; ++i) rtf += "\\b a\\b0 b";
    rtf += "\\par c}";
    QTextDocument doc;
    int changes = 0;
    QObject::connect(&doc, &QTextDocument::contentsChanged, [&] { ++changes; });
    setDocumentFromRtf(doc, rtf);
    EXPECT_EQ(doc.blockCount(), 2);
    EXPECT_LE(changes, 3);  // clearing, the one edit, the closing relayout
}

// What is shown holds the same characters as the plain text.
class ShownMatchesPlain : public ::testing::TestWithParam<const char*> {};

TEST_P(ShownMatchesPlain, ForDocument) {
    QTextDocument doc;
    setDocumentFromRtf(doc, GetParam());
    // toRawText is used because toPlainText also turns no-break spaces into ordinary ones, which
    // would hide a difference. Only the two separators are mapped to the newline that
    // rtfToPlainText gives.
    EXPECT_EQ(doc.toRawText()
                  .replace(QChar::ParagraphSeparator, u'\n')
                  .replace(QChar::LineSeparator, u'\n')
                  .toStdString(),
              rtfToPlainText(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ShownMatchesPlain,
    ::testing::Values("{\\rtf1 a\\par\\par b\\line c\\tab d\\par\\par}",
                      "{\\rtf1\\ansi\\ansicpg1251 \\'e0\\u233?\\u-10179?\\u-8704?}",
                      "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1 abc\\par}",
                      "{\\rtf1 a}}b{{{c", "{\\rtf1\\par\\par\\par}"));

TEST(FontFallback, MissingSansFaceGoesToTheSansDefault) {
    const rtf::Font msSansSerif{"MS Sans Serif", rtf::FontFamily::Swiss, -1, 0};
    const QStringList families = fontFamiliesFor(msSansSerif);
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(styleHintFor(msSansSerif), QFont::SansSerif);
    // Where the face is installed it may come first itself, so the exact default is checked only
    // where it is missing. The serif checks hold either way.
    if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
        EXPECT_EQ(families.first(), defaultFamilyFor(QFont::SansSerif));
    }
    EXPECT_NE(families.first(), defaultFamilyFor(QFont::Serif));
    EXPECT_FALSE(families.contains(defaultFamilyFor(QFont::Serif)));
}

// Each class's default draws with an installed face of that class: the sans default with a
// face other than the serif default's, both as the matcher picks them for their class.
TEST(FontFallback, DefaultFamiliesDrawWithInstalledFacesOfTheirClass) {
    struct Case {
        QFont::StyleHint hint;
        QFont::StyleHint other;
    };
    for (const Case& c :
         {Case{QFont::SansSerif, QFont::Serif}, Case{QFont::Serif, QFont::SansSerif},
          Case{QFont::TypeWriter, QFont::Serif}}) {
        QFont font(defaultFamilyFor(c.hint));
        font.setStyleHint(c.hint);
        // QFontInfo tells which face the matcher really picked, which can differ from the family
        // asked for.
        const QString face = QFontInfo(font).family();
        EXPECT_TRUE(QFontDatabase::hasFamily(face)) << face.toStdString();
        QFont other(defaultFamilyFor(c.other));
        other.setStyleHint(c.other);
        const QString otherFace = QFontInfo(other).family();
        // With few fonts installed the matcher may have to use one face for two classes, so a
        // difference is required only where both DejaVu faces exist.
        if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")) &&
            QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
            EXPECT_NE(face, otherFace) << c.hint;
        }
    }
}

TEST(FontFallback, SymbolCharsetNeverGoesToSerif) {
    // The family is Roman, which alone would lead to serif as in RomanAsksForSerif, so this shows
    // that the symbol charset, 2, outweighs the family.
    const rtf::Font symbol{"Symbol", rtf::FontFamily::Roman, 2, 0};
    const QStringList families = fontFamiliesFor(symbol);
    ASSERT_FALSE(families.isEmpty());
    EXPECT_NE(styleHintFor(symbol), QFont::Serif);
    EXPECT_FALSE(families.contains(defaultFamilyFor(QFont::Serif)));
    // The order is fixed only where Standard Symbols PS is there to stand in and no real Symbol
    // face could come before it.
    if (QFontDatabase::hasFamily(QStringLiteral("Standard Symbols PS")) &&
        !QFontDatabase::hasFamily(QStringLiteral("Symbol"))) {
        EXPECT_EQ(families.first(), QStringLiteral("Standard Symbols PS"));
    }
}

TEST(FontFallback, RomanAsksForSerif) {
    // No system should have a face of this name, so the family alone decides: Roman goes to serif,
    // and Nil, which says nothing of the class, to sans.
    const rtf::Font roman{"No Such Face Anywhere", rtf::FontFamily::Roman, 0, 0};
    EXPECT_EQ(fontFamiliesFor(roman).first(), defaultFamilyFor(QFont::Serif));
    const rtf::Font unknown{"No Such Face Anywhere", rtf::FontFamily::Nil, 0, 0};
    EXPECT_EQ(fontFamiliesFor(unknown).first(), defaultFamilyFor(QFont::SansSerif));
}

TEST(FontFallback, InstalledFaceIsUsed) {
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    const QString installed = QFontDatabase::families().value(0);
    if (installed.isEmpty()) GTEST_SKIP() << "no fonts installed";
    // Declared Roman whatever the face really is: an installed name has to win over the default of
    // its class.
    const rtf::Font font{installed.toStdString(), rtf::FontFamily::Roman, 0, 0};
    EXPECT_EQ(fontFamiliesFor(font).first(), installed);
}

// A document that uses more faces than any real one does is still read at once: entries past
// the first kMaxLookedUpFonts show in the default face of their class without a look-up.
TEST(FontFallback, FacesPastTheLookUpLimitShowInTheDefaultFace) {
    // A monospaced face declared as \fswiss: a looked-up entry shows in it, an entry not looked up
    // in the sans default, so the two can be told apart.
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    if (!QFontDatabase::hasFamily(mono)) GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    // Eight entries more than the limit, so that both sides of it appear in the text.
    const int entries = static_cast<int>(kMaxLookedUpFonts) + 8;
    std::string rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < entries; ++i)
        rtf += "{\\f" + std::to_string(i) + "\\fswiss DejaVu Sans Mono;}";
    rtf += "}";
    // Each entry writes its own number in its own font, so the text of a fragment shows which
    // entries it covers.
    for (int i = 0; i < entries; ++i)
        rtf += "\\f" + std::to_string(i) + " x" + std::to_string(i) + " ";
    rtf += "}";
    QTextDocument document;
    setDocumentFromRtf(document, rtf);
    // Runs of one format merge: the looked-up faces make one fragment, the rest another.
    const std::vector<Fragment> runs = fragments(document.firstBlock());
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_TRUE(runs[0].text.startsWith(QStringLiteral("x0 ")));
    EXPECT_EQ(runs[0].format.fontFamilies().toStringList().value(0), mono);
    // Entries count from 0, so the first one past the limit is number kMaxLookedUpFonts itself.
    // The space after the number keeps a longer number with the same first digits from matching.
    EXPECT_TRUE(runs[1].text.startsWith(QStringLiteral("x%1 ").arg(kMaxLookedUpFonts)));
    EXPECT_EQ(runs[1].format.fontFamilies().toStringList().value(0),
              defaultFamilyFor(QFont::SansSerif));
}

}  // namespace
}  // namespace olvar
