// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "rtf/tokenizer.h"

namespace olvar::rtf {
namespace {

using Kind = Token::Kind;

std::vector<Token> tokens(std::string_view input) {
    Tokenizer t(input);
    std::vector<Token> out;
    for (;;) {
        out.push_back(t.next());
        if (out.back().kind == Kind::End) return out;
    }
}

TEST(RtfTokenizer, SplitsGroupsWordsSymbolsAndText) {
    const auto t = tokens("{\\b1 x\\'e9\\~\\fs-12y}");
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].kind, Kind::GroupOpen);
    EXPECT_EQ(t[1].kind, Kind::ControlWord);
    EXPECT_EQ(t[1].text, "b");
    EXPECT_TRUE(t[1].hasParameter);
    EXPECT_EQ(t[1].parameter, 1);
    EXPECT_EQ(t[2].kind, Kind::Text);
    EXPECT_EQ(t[2].text, "x");
    EXPECT_EQ(t[3].kind, Kind::HexByte);
    EXPECT_EQ(t[3].byte, 0xE9);
    EXPECT_EQ(t[4].kind, Kind::ControlSymbol);
    EXPECT_EQ(t[4].symbol, '~');
    EXPECT_EQ(t[5].text, "fs");
    EXPECT_EQ(t[5].parameter, -12);
    EXPECT_EQ(t[6].text, "y");  // no space to eat: the parameter ended at a letter
    EXPECT_EQ(t[7].kind, Kind::GroupClose);
    EXPECT_EQ(t[8].kind, Kind::End);
}

TEST(RtfTokenizer, OnlyOneDelimiterSpaceIsEaten) {
    const auto t = tokens("\\par  x");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_FALSE(t[0].hasParameter);
    EXPECT_EQ(t[1].text, " x");
}

TEST(RtfTokenizer, KnowsLinesAndColumns) {
    const auto t = tokens("{\\rtf1\r\n  \\b x}");
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].line, 1);
    EXPECT_EQ(t[0].column, 1);
    EXPECT_EQ(t[1].column, 2);
    EXPECT_EQ(t[2].kind, Kind::Text);  // the two blanks
    EXPECT_EQ(t[2].line, 2);
    EXPECT_EQ(t[2].column, 1);
    EXPECT_EQ(t[3].line, 2);
    EXPECT_EQ(t[3].column, 3);
    EXPECT_EQ(t[4].column, 6);
}

TEST(RtfTokenizer, BinaryDataIsTakenWhole) {
    const auto t = tokens("\\bin3 {}\\x");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].kind, Kind::Binary);
    EXPECT_EQ(t[0].text, "{}\\");
    EXPECT_EQ(t[1].text, "x");
}

TEST(RtfTokenizer, BinaryPastTheEndTakesWhatIsThere) {
    const auto t = tokens("\\bin999999999999 ab");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].kind, Kind::Binary);
    EXPECT_EQ(t[0].text, "ab");
}

TEST(RtfTokenizer, ParameterDigitsAreCappedAndSaturate) {
    const auto t = tokens("\\fs123456789012345 \\li-99999999999x");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].parameter, 2147483647);
    EXPECT_EQ(t[1].parameter, -2147483647 - 1);
    EXPECT_EQ(t[2].text, "x");
}

TEST(RtfTokenizer, MinusWithoutDigitIsNotAParameter) {
    const auto t = tokens("\\li-x");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_FALSE(t[0].hasParameter);
    EXPECT_EQ(t[1].text, "-x");
}

TEST(RtfTokenizer, EndRepeatsAfterTheInput) {
    Tokenizer t("a");
    EXPECT_EQ(t.next().kind, Kind::Text);
    EXPECT_EQ(t.next().kind, Kind::End);
    EXPECT_EQ(t.next().kind, Kind::End);
}

}  // namespace
}  // namespace olvar::rtf
