// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "rtf/plain_text.h"

namespace olvar {
namespace {

// Inputs that must only be read to the end without a crash, a hang or runaway memory.
struct Pathological {
    const char* name;
    std::string rtf;
};

// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter. Printing the name alone keeps inputs of several hundred thousand bytes out of the
// test output.
void PrintTo(const Pathological& c, std::ostream* os) {
    *os << c.name;
}

// Gives the piece times over in one string; zero gives an empty string. A negative count must not
// be passed, as the cast in the reserve call would make it a huge size.
std::string repeated(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class PathologicalTest : public ::testing::TestWithParam<Pathological> {};

// Checks only that reading ends and that the output stays in proportion to the input; what the
// text says is not compared. A crash or a hang shows as the test not finishing.
TEST_P(PathologicalTest, IsReadToTheEnd) {
    const std::string text = rtfToPlainText(GetParam().rtf);
    // A raw byte can grow to three bytes of UTF-8, as 0x80 does when it reads as the euro sign, so
    // a factor of 4 leaves room. The 16 keeps the limit above zero for the empty input.
    EXPECT_LE(text.size(), 4 * GetParam().rtf.size() + 16);
}

// The inputs stress depth, input cut off within a token, numbers at or past the ends of the 32-bit
// range, and long runs of definitions. NulBytes passes its length, 16, because a string made from
// the literal alone would stop at the zero byte after "a".
INSTANTIATE_TEST_SUITE_P(
    Inputs, PathologicalTest,
    ::testing::Values(
        Pathological{"Empty", ""}, Pathological{"LoneBackslash", "\\"},
        Pathological{"LoneOpen", "{"}, Pathological{"ManyCloses", repeated("}", 100000)},
        Pathological{"DeepOpens", repeated("{", 100000)},
        Pathological{"DeepBalanced", repeated("{", 100000) + "x" + repeated("}", 100000)},
        Pathological{"DeepIgnorable", repeated("{\\*\\x", 100000)},
        Pathological{"DeepFontTable", "{\\rtf1{\\fonttbl" + repeated("{\\f1 A;", 100000)},
        Pathological{"TruncatedHex", "{\\rtf1 \\'"},
        Pathological{"TruncatedHexOne", "{\\rtf1 \\'a"},
        Pathological{"NegativeUnicode", "{\\rtf1 \\u-3913 x"},
        Pathological{"UnicodeNoParameter", "{\\rtf1 \\u\\u-\\u"},
        Pathological{"Uc0", "{\\rtf1\\uc0\\u233\\u-10179\\u-8704"},
        Pathological{"HugeUc", "{\\rtf1\\uc2147483647\\u233 abc\\par def"},
        Pathological{"BinaryPastEnd", "{\\rtf1{\\pict\\bin2147483647 abc"},
        Pathological{"NegativeBinary", "{\\rtf1\\bin-5 abc}"},
        Pathological{"ManyHighSurrogates", "{\\rtf1\\uc0" + repeated("\\u-10179", 10000)},
        Pathological{"LongWord", "{\\rtf1\\" + std::string(100000, 'a') + "}"},
        Pathological{"LongDigits", "{\\rtf1\\fs" + std::string(100000, '9') + "}"},
        Pathological{"ManyHexBytes", "{\\rtf1 " + repeated("\\'e9", 50000) + "}"},
        Pathological{"ManyTabs", "{\\rtf1" + repeated("\\tx100", 100000) + "}"},
        Pathological{"ManyColours", "{\\rtf1{\\colortbl" + repeated(";", 100000) + "}\\cf99999 x}"},
        Pathological{"ManyFonts", "{\\rtf1{\\fonttbl" + repeated("\\f65535\\fcharset2 S;", 10000) +
                                      "}\\f65535 a}"},
        Pathological{"AllBytes",
                     [] {
                         std::string s;
                         // The counter is an int because one of type char could not reach 256 and
                         // the loop would not end. Appending single characters keeps the zero byte
                         // inside the string.
                         for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
                         // In byte order the backslash is followed by "]", and "{" is closed two
                         // bytes later by "}", so the second run begins at the same group depth as
                         // the first.
                         return "{\\rtf1 " + s + s + "}";
                     }()},
        Pathological{"NulBytes", std::string("{\\rtf1 a\0b\\'00c}", 16)},
        Pathological{"StarEverywhere", repeated("\\*", 1000) + "{\\*}" + "x"},
        Pathological{"StrayThenDeep", "}}}{\\rtf1" + repeated("{\\b", 5000) + "}}}}"},
        Pathological{"ManyBareHexMarks", "{\\rtf1 " + repeated("\\'", 100000) + "}"},
        Pathological{"UnicodeWithHugeSkip",
                     "{\\rtf1\\uc9999" + repeated("\\u65?", 100000) + " tail}"},
        Pathological{"ManyUnknownWords", "{\\rtf1 " + repeated("\\qqzx12 ", 100000) + "x}"},
        Pathological{"HugeBinaryInText", "{\\rtf1 a\\bin99999999999 " + std::string(1000, '{')},
        Pathological{"ManyColoursDefined",
                     "{\\rtf1{\\colortbl" + repeated("\\red255\\green9\\blue1;", 50000) +
                         "}" + repeated("\\cf49999 a\\cf65535 b", 1000) + "}"},
        Pathological{"ManyDistinctFonts",
                     [] {
                         // The table gets 2000 fonts with numbers and names of their own, unlike
                         // ManyFonts, which defines number 65535 again and again.
                         std::string s = "{\\rtf1{\\fonttbl";
                         for (int i = 0; i < 2000; ++i)
                             s += "{\\f" + std::to_string(i) + "\\fswiss F" + std::to_string(i) +
                                  ";}";
                         // The brace ends the font table before the text starts. The text then
                         // switches 2000 times between the last font defined and an early one, so
                         // the cost of finding a font by number counts.
                         return s + "}" + repeated("\\f1999 a\\f7 b", 1000) + "}";
                     }()},
        Pathological{"ClampedIndentsAndTabs",
                     "{\\rtf1" + repeated("\\li-99999999\\ri99999999\\fi-2147483648"
                                          "\\tx99999999\\tqdec\\tb-5 x\\par ",
                                          2000) +
                         "}"},
        Pathological{"AlternatingFormats",
                     "{\\rtf1 " + repeated("\\b a\\b0\\i b\\i0\\ul c\\ulnone", 20000) +
                         "}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar
