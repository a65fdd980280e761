// SPDX-License-Identifier: MIT
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace olvar {
namespace {

// Checks three number helpers: readNumber turns the start of a text into a double, roundToInt16
// turns a double into a 16-bit integer or nothing, and numberText turns a double into text for
// display. Each table has a struct for a row, a fixture that takes such rows and a test body run
// for each row, so a new case is a new line in a table. The helpers keep no state here, so cases
// can run in any order. The last test joins two of them by reading back what numberText wrote.
struct ReadCase {
    const char* text;
    double expected;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Reading stops at the first sign that can't continue the number, and with no digits the result is
// 0. An exponent counts when digits follow it, so "2e+" is 2. Spaces and tabs before the number
// are skipped but a line feed is not: "\n5" gives 0. A leading zero does not mean octal: "075" is
// 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{"7", 7}, ReadCase{"  \t12", 12},
                      ReadCase{"-12", -12}, ReadCase{"+3", 3}, ReadCase{"1.5abc", 1.5},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"-.25", -0.25},
                      ReadCase{"1e3", 1000}, ReadCase{"2.5E-1", 0.25}, ReadCase{"2e", 2},
                      ReadCase{"2e+", 2}, ReadCase{"3 4", 3}, ReadCase{"- 3", 0}, ReadCase{"-", 0},
                      ReadCase{".", 0}, ReadCase{"075", 75}, ReadCase{"1,5", 1},
                      ReadCase{"1e-999", 0}, ReadCase{"\n5", 0}));

TEST(ReadNumber, HugeExponentIsInfinite) {
    EXPECT_TRUE(std::isinf(readNumber("1e999")));
    // An overflow keeps its sign, so a negative number too large for a double must still compare
    // below 0.
    EXPECT_LT(readNumber("-1e999"), 0);
}

// Beyond the range of a double: the size of the number, not the sign of its exponent, tells an
// overflow (an infinity) from an underflow (0).
struct OutOfRangeCase {
    const char* name;
    std::string text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failure then prints the short name, not a text of some 400 digits.
void PrintTo(const OutOfRangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadNumberOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(ReadNumberOutOfRange, OverflowsToInfinityAndUnderflowsToZero) {
    // An exact comparison works for infinities, and since -0.0 equals 0 it accepts either zero for
    // the negative tiny number.
    EXPECT_EQ(readNumber(GetParam().text), GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// A double ends near 1.8e308 and its smallest positive value is near 4.9e-324, so 400 zeros pass
// both ends without an exponent.
const std::string kZeros(400, '0');

// With "e-5" the huge number is still 1e395 and so infinite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberOutOfRange,
    ::testing::Values(OutOfRangeCase{"HugeExponent", "1e999", kInf},
                      OutOfRangeCase{"TinyExponent", "1e-999", 0},
                      OutOfRangeCase{"TinyWithoutExponent", "0." + kZeros + "1", 0},
                      OutOfRangeCase{"NegativeTinyWithoutExponent", "-0." + kZeros + "1", 0},
                      OutOfRangeCase{"HugeWithoutExponent", "1" + kZeros, kInf},
                      OutOfRangeCase{"HugeDespiteANegativeExponent", "1" + kZeros + "e-5", kInf},
                      OutOfRangeCase{"TinyDespiteAPositiveExponent", "0." + kZeros + "1e-5", 0},
                      OutOfRangeCase{"HugeWithAFraction", "1" + kZeros + "." + kZeros, kInf}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundCase {
    double value;
    int expected;
};

class RoundToInt16Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Test, RoundsHalvesToEven) {
    const auto rounded = roundToInt16(GetParam().value);
    // This must stop the test when there is no value, because the next line dereferences the
    // result.
    ASSERT_TRUE(rounded.has_value()) << GetParam().value;
    EXPECT_EQ(*rounded, GetParam().expected) << GetParam().value;
}

// The range applies after rounding: 32767.4 becomes 32767 and -32768.5 goes to the even -32768, so
// both fit.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToInt16Test,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                           RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
                                           RoundCase{2.4, 2}, RoundCase{2.6, 3}, RoundCase{0.5, 0},
                                           RoundCase{1.5, 2}, RoundCase{32767, 32767},
                                           RoundCase{-32768, -32768}, RoundCase{32767.4, 32767},
                                           RoundCase{-32768.5, -32768}));

TEST(RoundToInt16, FailsOutsideTheRange) {
    EXPECT_FALSE(roundToInt16(32767.5).has_value());  // rounds to the even 32768
    EXPECT_FALSE(roundToInt16(32768).has_value());
    EXPECT_FALSE(roundToInt16(-32769).has_value());
    EXPECT_FALSE(roundToInt16(1e300).has_value());
    EXPECT_FALSE(roundToInt16(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(roundToInt16(std::nan("")).has_value());
}

struct TextCase {
    double value;
    const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, IsTheShortestFormAPersonExpects) {
    EXPECT_EQ(numberText(GetParam().value), GetParam().expected);
}

// 0.1 + 0.2 is stored as slightly more than 0.3, so the text must drop the last digits of the
// double. Whole numbers are written out up to fifteen digits, and 1e15 is the first to take an
// exponent. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    ::testing::Values(TextCase{7, "7"}, TextCase{-12, "-12"}, TextCase{6.5, "6.5"},
                      TextCase{0.1 + 0.2, "0.3"}, TextCase{0, "0"}, TextCase{-0.0, "0"},
                      TextCase{75.0, "75"}, TextCase{1.25, "1.25"}, TextCase{-236, "-236"},
                      TextCase{1e20, "1e+20"}, TextCase{123456789012345.0, "123456789012345"},
                      TextCase{-999999999999999.0, "-999999999999999"}, TextCase{1e15, "1e+15"},
                      TextCase{-1e15, "-1e+15"}, TextCase{4294967296.0, "4294967296"}));

TEST(NumberText, ReadsBackAsTheSameValueForTypicalInputs) {
    // These values have few digits, so the shortening in numberText costs them nothing.
    for (double v : {0.1, 2.5, 13.0, -3.0, 99999.0, 0.001}) {
        EXPECT_DOUBLE_EQ(readNumber(numberText(v)), v);
    }
}

}  // namespace
}  // namespace olvar
