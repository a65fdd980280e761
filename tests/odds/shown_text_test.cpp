// SPDX-License-Identifier: MIT
#include "odds/shown_text.h"

#include <gtest/gtest.h>

namespace olvar::odds {
namespace {

// Pins how chart text becomes one readable line: formatting words vanish, alternatives are joined
// by slashes, and links turn into an arrow with their target.
TEST(ShownText, ShowsVisibleTextAlternativesAndWhereLinksLead) {
    EXPECT_EQ(shownText("A patrol of the \\b March Wardens\\b0 , grey"),
              "A patrol of the March Wardens, grey");
    EXPECT_EQ(shownText("\\Orcs\\Goblins"), "Orcs / Goblins");
    EXPECT_EQ(shownText("\\!s\\Wolves"), "\u2192 Social/Culture / Wolves");
    EXPECT_EQ(shownText("!V"), "\u2192 Vegetation");
    EXPECT_EQ(shownText("!C"), "\u2192 weather change");
    EXPECT_EQ(shownText("!x"), "\u2192 nothing");
    EXPECT_EQ(shownText("!"), "\u2192 nothing");
    // The \'e9 is the fallback for readers without Unicode, so the accented letter appears once.
    EXPECT_EQ(shownText("Saint Aubr\\u233\\'e9e"), "Saint Aubr\u00e9e");
}

}  // namespace
}  // namespace olvar::odds
