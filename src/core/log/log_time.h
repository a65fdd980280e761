// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace olvar::log {

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string localTimeText(std::int64_t ms);

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the blank) in
// local time, as milliseconds since 1970; nothing for any other text.
std::optional<std::int64_t> parseLocalTime(const std::string& text);

}  // namespace olvar::log
