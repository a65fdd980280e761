// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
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

// Two blanks follow the word: the first ends it and is dropped, the second stays as text, giving "
// x".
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
    // The three bytes after the delimiter are a brace pair and a backslash. Read as RTF they would
    // open a group and start a control word.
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
    // Written as a subtraction because 2147483648 does not fit an int, so its negation could not
    // be an int literal.
    EXPECT_EQ(t[1].parameter, -2147483647 - 1);
    EXPECT_EQ(t[2].text, "x");
}

TEST(RtfTokenizer, MinusWithoutDigitIsNotAParameter) {
    const auto t = tokens("\\li-x");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_FALSE(t[0].hasParameter);
    EXPECT_EQ(t[1].text, "-x");
}

// A run of text ends at the first brace, backslash or line end wherever it falls, and tells
// whether a byte before that end is past ASCII; bytes after the end do not count. Each input sits
// in a buffer of its own exact size, so that a read past its end is caught by the sanitizers.
TEST(RtfTokenizer, TextRunsEndAtTheFirstStopAndTellBytesPastAscii) {
    constexpr std::size_t kNone = std::string_view::npos;
    for (std::size_t length = 1; length <= 40; ++length) {
        for (const char stop : {'{', '}', '\\', '\r', '\n', '\0'}) {
            for (const std::size_t high :
                 {kNone, std::size_t{0}, length / 2, length - 1, length + 1, length + 17}) {
                std::string input(length, 'a');
                if (stop != '\0') input += stop;
                input += std::string(20, 'b');
                const bool placed =
                    high != kNone && high < input.size() && !(stop != '\0' && high == length);
                if (placed) input[high] = '\xE9';
                // Without a stop the run is the whole input.
                const std::size_t end = stop != '\0' ? length : input.size();
                const auto buffer = std::make_unique<char[]>(input.size());
                std::copy(input.begin(), input.end(), buffer.get());
                Tokenizer t(std::string_view(buffer.get(), input.size()));
                const Token token = t.next();
                SCOPED_TRACE(::testing::Message() << "length " << length << ", stop "
                                                  << static_cast<int>(stop) << ", high " << high);
                ASSERT_EQ(token.kind, Kind::Text);
                EXPECT_EQ(token.text.size(), end);
                EXPECT_EQ(token.pastAscii, placed && high < end);
            }
        }
    }
}

// A control word is its letters, of either case, up to the first byte that is not one (the bytes
// beside the letters in ASCII included), wherever the input ends.
TEST(RtfTokenizer, ControlWordsEndAtTheFirstByteThatIsNoLetter) {
    const std::string letters = "aAzZbYmN";
    for (std::size_t length = 1; length <= 20; ++length) {
        for (const char after : {' ', '1', '-', '\\', '{', '@', '[', '`', '\xE9', '\0'}) {
            for (const std::size_t tail : {std::size_t{0}, std::size_t{20}}) {
                std::string word;
                for (std::size_t i = 0; i < length; ++i) word += letters[i % letters.size()];
                std::string input = "\\" + word;
                if (after != '\0') input += after;
                if (after != '\0') input += std::string(tail, 'x');
                const auto buffer = std::make_unique<char[]>(input.size());
                std::copy(input.begin(), input.end(), buffer.get());
                Tokenizer t(std::string_view(buffer.get(), input.size()));
                const Token token = t.next();
                SCOPED_TRACE(::testing::Message() << "length " << length << ", then "
                                                  << static_cast<int>(after) << ", tail " << tail);
                ASSERT_EQ(token.kind, Kind::ControlWord);
                EXPECT_EQ(token.text, word);
                EXPECT_EQ(token.hasParameter, after == '1');
            }
        }
    }
}

TEST(RtfTokenizer, EndRepeatsAfterTheInput) {
    Tokenizer t("a");
    EXPECT_EQ(t.next().kind, Kind::Text);
    EXPECT_EQ(t.next().kind, Kind::End);
    EXPECT_EQ(t.next().kind, Kind::End);
}

}  // namespace
}  // namespace olvar::rtf
