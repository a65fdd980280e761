// SPDX-License-Identifier: MIT
#include "window/settings/saved_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/fake_settings.h"

namespace olvar {
namespace {

// A stored number as its text, or none when the key was never written.
struct StoredCase {
    // Printed when a case fails, since the loop runs them all through one EXPECT line.
    const char* name;
    std::optional<std::string> stored;
    int expected;
};

// Read from the settings store alone: nothing else of the platform is needed.
int readTwips(const std::optional<std::string>& stored) {
    // The store is made anew for each call, so no case sees a value left by another.
    testing::FakeSettings settings;
    // The key joins section and name with a slash. Without a stored text the key stays unwritten,
    // which differs from an empty text.
    if (stored) settings.settings["Window/Left"] = *stored;
    return storedTwips(settings, "Window", "Left", 1200);
}

int readInteger(const std::optional<std::string>& stored) {
    testing::FakeSettings settings;
    if (stored) settings.settings["Window/WindowState"] = *stored;
    return storedInteger(settings, "Window", "WindowState", 1);
}

TEST(StoredTwips, ReadsTheLeadingNumberHeldToTheTwipsRange) {
    // The default of 1200 comes back when nothing is stored or the number overflows a double, as
    // 1e999 does. 1e30 fits a double and is held to 1 << 26, which is 67108864. Text without a
    // number reads as 0, not as the default.
    const StoredCase cases[] = {
        {"never written", std::nullopt, 1200},
        {"a number", std::string("1440"), 1440},
        {"a fraction rounded", std::string("12.6 twips"), 13},
        {"no number", std::string("left"), 0},
        {"too large for any number", std::string("1e999"), 1200},
        {"very large", std::string("1e30"), 1 << 26},
        {"very small", std::string("-1e30"), -(1 << 26)},
    };
    for (const StoredCase& c : cases) EXPECT_EQ(readTwips(c.stored), c.expected) << c.name;
}

TEST(StoredInteger, RoundsAndKeepsTheDefaultOutsideTheSixteenBitRange) {
    // Here a number out of range gives the default and is not held to the nearest bound: 40000 is
    // above 32767, so 1 comes back.
    const StoredCase cases[] = {
        {"never written", std::nullopt, 1},          {"a state", std::string("2"), 2},
        {"a fraction", std::string("1.7"), 2},       {"no number", std::string("max"), 0},
        {"beyond 16 bits", std::string("40000"), 1}, {"below 16 bits", std::string("-40000"), 1},
    };
    for (const StoredCase& c : cases) EXPECT_EQ(readInteger(c.stored), c.expected) << c.name;
}

}  // namespace
}  // namespace olvar
