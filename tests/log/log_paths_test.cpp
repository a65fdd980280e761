// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "log/default_log_path.h"
#include "log/log_time.h"

namespace olvar::log {
namespace {

// Checks how the log's path is chosen from two directory strings, and how local time text turns
// into milliseconds and back.
TEST(DefaultLogPath, FollowsXdgDataHomeThenHome) {
    EXPECT_EQ(defaultLogPath("/data", "/home/u"), "/data/Olvar Encounters/log.sqlite");
    EXPECT_EQ(defaultLogPath("", "/home/u"), "/home/u/.local/share/Olvar Encounters/log.sqlite");
    // Null, as getenv gives for an unset variable, counts like empty.
    EXPECT_EQ(defaultLogPath(nullptr, "/home/u"),
              "/home/u/.local/share/Olvar Encounters/log.sqlite");
    EXPECT_EQ(defaultLogPath(nullptr, nullptr), "");
}

TEST(LocalTime, ReadsWhatItWrites) {
    const auto noon = parseLocalTime("2026-12-22 12:30:05");
    ASSERT_TRUE(noon);
    EXPECT_EQ(localTimeText(*noon), "2026-12-22 12:30:05");
    EXPECT_EQ(parseLocalTime("2026-12-22T12:30"), *noon - 5000);
    // 12:30:05 is 45,005 seconds, so a bare date means midnight, 45,005,000 ms earlier.
    EXPECT_EQ(parseLocalTime("2026-12-22"), *noon - (12 * 3600 + 30 * 60 + 5) * 1000);
    // The day must exist in its month, and nothing may follow the time.
    for (const char* bad : {"", "yesterday", "2026-13-01", "2026-12-22 25:00", "2026-12-22x",
                            "2026-12-22 12:30:05 extra", "2026-02-30", "2026-04-31", "2025-02-29"})
        EXPECT_EQ(parseLocalTime(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace olvar::log
