// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "rtf/rtf_text.h"

namespace olvar {

// The most one result may hold, in bytes of RTF. A result a person's charts make is a few
// kilobytes (25 timed entries, weather reports included); this much comes only from a chart text
// far too long. The view lays out a result of this size, one paragraph, in about a quarter of a
// second; ten times as much froze it for seconds.
inline constexpr std::size_t kMaxResultBytes = std::size_t{256} * 1024;

// What stands in a result in place of a text that would take it past the limit.
inline constexpr const char* kResultTooLarge =
    "((error: the result would pass 256 KB, the most one result may hold: a chart text is far too "
    "long))";

// The text, or kResultTooLarge when a result already holding `used` bytes cannot take it.
std::string withinResultLimit(std::string text, std::size_t used = 0);
rtf::RtfText withinResultLimit(rtf::RtfText text, std::size_t used = 0);

}  // namespace olvar
