// SPDX-License-Identifier: MIT
#include "platform/file_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olvar {
namespace {

// Checks the conversion of a filter string, in which descriptions and patterns alternate between
// bars, into the entries a file dialog lists and the one it starts with. Each case holds the input
// with the result expected of it, and one parameterised test runs once per case. The case's name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct FilterCase {
    std::string name;
    std::string filter;
    // Counts from one: 2 picks the second entry. Both 0 and a number past the end pick the first.
    int index;
    std::vector<std::string> entries;
    // Has to equal one of the entries in full, or be empty when there are none.
    std::string selected;
};

class FilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTable, ConvertsPairsToEntries) {
    const FilterCase& c = GetParam();
    const DialogFilters filters = convertFilter(c.filter, c.index);
    EXPECT_EQ(filters.entries, c.entries);
    EXPECT_EQ(filters.selected, c.selected);
}

// The pattern half decides what stands in the brackets: "*.*" turns into "*", and "*.rtf;*.txt"
// into "*.rtf *.txt". A description without brackets gets them added, so "Charts" becomes "Charts
// (*.oen)". In the trailing case "B" has no patterns and is dropped, which leaves one entry; index
// 2 is then out of range and selects the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTable,
    ::testing::Values(
        FilterCase{"MainChartFirst",
                   "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*",
                   1,
                   {"Olvar Encounter Charts (*.oen)", "All Files (*)"},
                   "Olvar Encounter Charts (*.oen)"},
        FilterCase{"SecondEntrySelected",
                   "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*",
                   2,
                   {"Rich Text Format (*.rtf)", "Text Files (*.txt)", "All Files (*)"},
                   "Text Files (*.txt)"},
        FilterCase{"SlashInDescription",
                   "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*",
                   1,
                   {"Olvar Encounter Social/Culture Charts (*.oes)", "All Files (*)"},
                   "Olvar Encounter Social/Culture Charts (*.oes)"},
        FilterCase{
            "DescriptionWithoutPatterns", "Charts|*.oen", 1, {"Charts (*.oen)"}, "Charts (*.oen)"},
        FilterCase{"SeveralPatterns",
                   "Documents (*.rtf;*.txt)|*.rtf;*.txt",
                   1,
                   {"Documents (*.rtf *.txt)"},
                   "Documents (*.rtf *.txt)"},
        FilterCase{"IndexOutOfRangeSelectsFirst",
                   "A (*.a)|*.a|B (*.b)|*.b",
                   7,
                   {"A (*.a)", "B (*.b)"},
                   "A (*.a)"},
        FilterCase{"IndexZeroSelectsFirst",
                   "A (*.a)|*.a|B (*.b)|*.b",
                   0,
                   {"A (*.a)", "B (*.b)"},
                   "A (*.a)"},
        FilterCase{"TrailingDescriptionDropped", "A (*.a)|*.a|B", 2, {"A (*.a)"}, "A (*.a)"},
        FilterCase{"EmptyFilter", "", 1, {}, ""}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

}  // namespace
}  // namespace olvar
