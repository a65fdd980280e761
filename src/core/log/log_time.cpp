// SPDX-License-Identifier: MIT
#include "log/log_time.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace olvar::log {

// Turns milliseconds since 1970 into local time text and back, in whole seconds both ways:
// formatting drops the remainder, parsing gives a multiple of 1000. Parsing reads the fields,
// checks their ranges and leaves the time zone to mktime.
std::string localTimeText(std::int64_t ms) {
    const auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return text.data();
}

std::optional<std::int64_t> parseLocalTime(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char separator = ' ';
    int used = 0;
    std::tm local{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3)
        return std::nullopt;
    // A date alone skips this and keeps the zeros set above, so it means midnight.
    if (static_cast<std::size_t>(used) != text.size()) {
        int more = 0;
        // %n stores the characters read so far and is not counted in the result: 3 without
        // seconds, 4 with. For "2026-12-22 18:40" used is 10 and more is 6, the whole 16; a
        // trailing ":" leaves more at 6 and the text is refused.
        const int read = std::sscanf(text.c_str() + used, "%c%2d:%2d%n:%2d%n", &separator, &hour,
                                     &minute, &more, &second, &more);
        if (read < 3 || (separator != ' ' && separator != 'T') ||
            static_cast<std::size_t>(used) + static_cast<std::size_t>(more) != text.size())
            return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 ||
        hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Negative, so that mktime itself works out whether daylight saving time holds on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime carries a day past the month's end into the next month (February 30th is March 2nd).
    if (local.tm_mday != day || local.tm_mon != month - 1) return std::nullopt;
    return static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace olvar::log
