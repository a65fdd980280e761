// SPDX-License-Identifier: MIT
#include "editing/text_codes.h"

#include <gtest/gtest.h>

#include "charts/text_warnings.h"

namespace olvar::editing {
namespace {

struct EmphasisCase {
    const char* name;
    std::string text;
    // The selection runs from this offset up to but not including the next one; equal offsets
    // select nothing.
    std::size_t from;
    std::size_t to;
    Emphasis emphasis;
    std::string expected;
    // The cursor lands just before the closing brace, so that typing goes on inside the group: for
    // "An ogre" in bold, 3 + 4 for the opening code + 4 letters = 11.
    std::size_t cursor;
};

class EmphasisCodes : public ::testing::TestWithParam<EmphasisCase> {};

// The group closes what it opens, so the text stays balanced and ends in a group or a word.
TEST_P(EmphasisCodes, WrapTheSelectionInAGroup) {
    const EmphasisCase& c = GetParam();
    const EditedText edited = applyEmphasis(c.text, c.from, c.to, c.emphasis);
    EXPECT_EQ(edited.text, c.expected);
    EXPECT_EQ(edited.cursor, c.cursor);
    // No warning means that the braces balance and the text can stand in a chart.
    EXPECT_FALSE(rtfTextWarning(edited.text));
}

// An end past the text is cut back to its length: 2 to 99 in "Ogre" wraps "re".
INSTANTIATE_TEST_SUITE_P(
    Texts, EmphasisCodes,
    ::testing::Values(
        EmphasisCase{"Bold", "An ogre", 3, 7, Emphasis::Bold, "An {\\b ogre}", 11},
        EmphasisCase{"Italic", "An ogre", 0, 2, Emphasis::Italic, "{\\i An} ogre", 6},
        EmphasisCase{"Underline", "An ogre", 3, 7, Emphasis::Underline, "An {\\ul ogre}", 12},
        EmphasisCase{"EmptySelection", "Ogre ", 5, 5, Emphasis::Bold, "Ogre {\\b }", 9},
        EmphasisCase{"PastTheEnd", "Ogre", 2, 99, Emphasis::Bold, "Og{\\b re}", 8}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::string code;
    std::string expected;
};

class LinkCodes : public ::testing::TestWithParam<LinkCase> {};

// The cursor only chooses the alternative; the code goes to that part's start and replaces a link
// already there.
TEST_P(LinkCodes, StandAtTheStartOfTheirAlternative) {
    EXPECT_EQ(insertLink(GetParam().text, GetParam().cursor, GetParam().code).text,
              GetParam().expected);
}

// In "\\Orcs\\!U" the second part starts at offset 6, so cursor 7 lies in it and !U gives way to
// !M. A season code of two letters goes as a whole: "!SPx" becomes "!Wx", with no P left over.
INSTANTIATE_TEST_SUITE_P(
    Texts, LinkCodes,
    ::testing::Values(LinkCase{"Empty", "", 0, "!S", "!S"},
                      LinkCase{"ReplacesALink", "!Wx", 3, "!T", "!Tx"},
                      LinkCase{"FirstAlternative", "\\Orcs\\Goblins", 2, "!M", "\\!MOrcs\\Goblins"},
                      LinkCase{"SecondAlternative", "\\Orcs\\!U", 7, "!M", "\\Orcs\\!M"},
                      LinkCase{"WeatherSeason", "!SPx", 1, "!W", "!Wx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextCodes, LinkLettersMeanWhatTheirKindMakesOfThem) {
    // Gives an empty text for a code that the kind does not offer.
    const auto meaning = [](FileKind kind, const std::string& code) {
        for (const TextCode& link : linkCodes(kind))
            if (link.code == code) return link.meaning;
        return std::string();
    };
    // The same code leads to the water chart from an encounter chart and to winter from a weather
    // chart.
    EXPECT_NE(meaning(FileKind::Main, "!W").find("water"), std::string::npos);
    EXPECT_NE(meaning(FileKind::Weather, "!W").find("winter"), std::string::npos);
    EXPECT_TRUE(meaning(FileKind::Weather, "!M").empty());
    // A plain text becomes the first part, with an empty second part ready to be filled; a text
    // that already has two parts is left as it is.
    EXPECT_EQ(makeAlternatives("Orcs").text, "\\Orcs\\");
    EXPECT_EQ(makeAlternatives("\\Orcs\\Goblins").text, "\\Orcs\\Goblins");
}

}  // namespace
}  // namespace olvar::editing
