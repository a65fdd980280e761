#include "charts/chart_names.h"

#include <gtest/gtest.h>

namespace olvar {
namespace {

struct NameCase {
    std::int16_t number;
    const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.number;
}

class ChartNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ChartNameTest, GivesTheSlotName) {
    EXPECT_EQ(ChartName(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Slots, ChartNameTest,
                         ::testing::Values(NameCase{-1, ""}, NameCase{0, ""}, NameCase{1, "Main"},
                                           NameCase{2, "Social/Culture"},
                                           NameCase{3, "Vegetation "}, NameCase{4, "Water Source"},
                                           NameCase{5, "Terrain"}, NameCase{6, "U. Monsters"},
                                           NameCase{7, "U. Animals"}, NameCase{8, ""},
                                           NameCase{32767, ""}));

class SeasonTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SeasonTest, GivesTheSeasonNameAndItsDefaultFile) {
    EXPECT_EQ(seasonName(GetParam().number), GetParam().expected);
    const std::string name = GetParam().expected;
    EXPECT_EQ(defaultWeatherFile(GetParam().number), name.empty() ? "" : name + ".oem");
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonTest,
                         ::testing::Values(NameCase{0, ""}, NameCase{1, "Spring"},
                                           NameCase{2, "Summer"}, NameCase{3, "Autumn"},
                                           NameCase{4, "Winter"}, NameCase{5, ""},
                                           NameCase{-4, ""}));

}  // namespace
}  // namespace olvar
