// SPDX-License-Identifier: MIT
#include "charts/field_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace olvar {
namespace {

// Checks how the text of a field becomes a value. limitNumber either takes the whole text as a
// number or gives nothing, while generalValue gives back a text in every case, rewritten as a
// short decimal when the field is unquoted and plain. shownField shortens a field to a bounded
// length. The first two are driven by tables, and the extremes of double have tests of their own.
struct LimitCase {
    const char* text;
    std::optional<double> expected;
};

// The quotes make blanks at the ends visible, as in " 12 ".
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LimitNumberTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitNumberTest, TakesOnlyAWholeNumber) {
    // Compares doubles without a tolerance, which works because the table's values, such as 7.5
    // and 0.25, are exact in binary.
    EXPECT_EQ(limitNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Blanks around the number are allowed, but anything left over refuses the text: 2d6 does not
// become 2. nan and 0x10 are refused too, although strtod would accept both.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitNumberTest,
    ::testing::Values(LimitCase{"10", 10}, LimitCase{"-3", -3}, LimitCase{"+4", 4},
                      LimitCase{"7.5", 7.5}, LimitCase{".5", 0.5}, LimitCase{"5.", 5},
                      LimitCase{"075", 75}, LimitCase{"1e2", 100}, LimitCase{"2.5E-1", 0.25},
                      LimitCase{" 12 ", 12}, LimitCase{"", std::nullopt},
                      LimitCase{"abc", std::nullopt}, LimitCase{"2d6", std::nullopt},
                      LimitCase{"1e", std::nullopt}, LimitCase{"1,5", std::nullopt},
                      LimitCase{"-", std::nullopt}, LimitCase{".", std::nullopt},
                      LimitCase{"1 2", std::nullopt}, LimitCase{"nan", std::nullopt},
                      LimitCase{"0x10", std::nullopt}));

TEST(LimitNumber, HugeExponentIsANumberThatOverflowsLater) {
    const auto value = limitNumber("1e999");
    // Must come before the dereference below, which needs a value.
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::isinf(*value));
}

struct GeneralCase {
    const char* text;
    bool quoted;
    const char* expected;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << (c.quoted ? "quoted " : "") << '"' << c.text << '"';
}

class GeneralValueTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralValueTest, KeepsPlainDecimalsAsTheirNumberText) {
    EXPECT_EQ(generalValue(GetParam().text, GetParam().quoted), GetParam().expected)
        << GetParam().text;
}

// Quotes protect the text: unquoted 075 becomes 75, quoted it stays 075. With 16 digits after its
// leading zeros, 0001234567890123456 stays as read and keeps those zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralValueTest,
    ::testing::Values(GeneralCase{"075", false, "75"}, GeneralCase{"075", true, "075"},
                      GeneralCase{"2.50", false, "2.5"}, GeneralCase{"+5", false, "5"},
                      GeneralCase{"-0", false, "0"}, GeneralCase{"-12.0", false, "-12"},
                      GeneralCase{".5", false, "0.5"}, GeneralCase{"5.", false, "5"},
                      GeneralCase{"Warm", false, "Warm"}, GeneralCase{"", false, ""},
                      GeneralCase{"1e3", false, "1e3"}, GeneralCase{"30-40", false, "30-40"},
                      GeneralCase{"75 F", false, "75 F"}, GeneralCase{"!SP", false, "!SP"},
                      GeneralCase{"123456789012345", false, "123456789012345"},
                      GeneralCase{"0001234567890123456", false, "0001234567890123456"},
                      GeneralCase{"1234567890.12345", false, "1234567890.12345"},
                      GeneralCase{"1234567890.123456", false, "1234567890.123456"}));

// A plain decimal that a double cannot hold (an infinity, or a nonzero value that becomes 0)
// has no number text of its own and stays as read.
TEST(GeneralValue, NumbersBeyondTheRangeOfADoubleAreKeptAsRead) {
    // With 400 zeros the first text is 1e400, above the largest double of about 1.8e308, and the
    // last is 1e-401, below the smallest nonzero one.
    const std::string zeros(400, '0');
    for (const std::string& text : {"1" + zeros, "-1" + zeros, "0." + zeros + "1"}) {
        EXPECT_EQ(generalValue(text, false), text);
    }
}

TEST(ShownField, CutsLongFields) {
    EXPECT_EQ(shownField("abc"), "abc");
    const std::string shown = shownField(std::string(1000, 'x'));
    // The limit of 40 includes the dots: 37 characters of the field and 3 dots.
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_EQ(shown.substr(37), "...");
}

}  // namespace
}  // namespace olvar
