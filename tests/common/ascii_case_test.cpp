// SPDX-License-Identifier: MIT
#include "common/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

struct LowerCase {
    std::string text;
    std::string lowered;
};

TEST(AsciiLowered, MakesOnlyTheCapitalsAToZSmall) {
    const LowerCase cases[] = {
        {"", ""},
        {"Greywood.OEN", "greywood.oen"},
        {"AZ az", "az az"},
        // The neighbours of the capitals and of the small letters.
        {"@[`{", "@[`{"},
        {"--FORMAT=Json", "--format=json"},
        // Bytes past ASCII stay: UTF-8 "ÉLAN ÇA" keeps its capitals É and Ç whole, as
        // does Windows-1252 "ÉLAN".
        {"\xC3\x89LAN \xC3\x87\x41", "\xC3\x89lan \xC3\x87\x61"},
        {"\xC9LAN", "\xC9lan"},
        {std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const LowerCase& c : cases) EXPECT_EQ(asciiLowered(c.text), c.lowered) << c.text;
}

}  // namespace
}  // namespace olvar
