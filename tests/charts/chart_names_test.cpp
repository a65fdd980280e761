// SPDX-License-Identifier: MIT
#include "charts/chart_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace olvar {
namespace {

// Pins down the lookups between small numbers and chart slots or seasons. One table of number and
// expected text drives two parameterized suites, where an empty text marks a number that names
// nothing. The last test takes its slots from kChartSlots instead, so a slot added there gets its
// round trip checked without a new row.
struct NameCase {
    std::int16_t number;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of NameCase
// for a failure to show the number.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.number;
}

class ChartNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ChartNameTest, GivesTheSlotName) {
    EXPECT_EQ(ChartName(GetParam().number), GetParam().expected);
}

// The blank at the end of the name for 3 belongs to the expected text. 0 and 8 stand just outside
// the range.
INSTANTIATE_TEST_SUITE_P(Slots, ChartNameTest,
                         ::testing::Values(NameCase{-1, ""}, NameCase{0, ""}, NameCase{1, "Main"},
                                           NameCase{2, "Social/Culture"},
                                           NameCase{3, "Vegetation "}, NameCase{4, "Water Source"},
                                           NameCase{5, "Terrain"}, NameCase{6, "U. Monsters"},
                                           NameCase{7, "U. Animals"}, NameCase{8, ""},
                                           NameCase{32767, ""}));

class SeasonTest : public ::testing::TestWithParam<NameCase> {};

// A season number names a season only from 1 to 4; the names and default files follow it.
TEST_P(SeasonTest, GivesTheSeasonNameAndItsDefaultFile) {
    const std::optional<Season> season = seasonFromNumber(GetParam().number);
    const std::string name = GetParam().expected;
    // Stops the test on a mismatch, so an unexpected season is not checked against an empty name.
    ASSERT_EQ(season.has_value(), !name.empty());
    if (!season) return;
    EXPECT_EQ(seasonNumber(*season), GetParam().number);
    EXPECT_EQ(seasonName(*season), name);
    // The file name is built on the season name: 1 gives Spring and so Spring.oem.
    EXPECT_EQ(defaultWeatherFile(*season), name + ".oem");
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonTest,
                         ::testing::Values(NameCase{0, ""}, NameCase{1, "Spring"},
                                           NameCase{2, "Summer"}, NameCase{3, "Autumn"},
                                           NameCase{4, "Winter"}, NameCase{5, ""},
                                           NameCase{-4, ""}));

// A slot number names a slot only from 1 to 7, and every slot gives back its number.
TEST(ChartSlots, NumbersRoundTripWithinTheRangeOnly) {
    for (const ChartSlot slot : kChartSlots) EXPECT_EQ(slotFromNumber(slotNumber(slot)), slot);
    for (const int number : {-1, 0, 8, 32767}) EXPECT_FALSE(slotFromNumber(number)) << number;
    EXPECT_EQ(slotFromNumber(1), ChartSlot::Main);
    EXPECT_EQ(slotFromNumber(7), ChartSlot::Animals);
}

}  // namespace
}  // namespace olvar
