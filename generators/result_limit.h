#pragma once

#include <cstddef>
#include <string>

namespace olvar {

// The most one result may hold, in bytes of RTF. A result a person's charts make is a few
// kilobytes (25 timed entries, weather reports included); past a megabyte it comes only from a
// chart text far too long, and laying it out would freeze the window.
inline constexpr std::size_t kMaxResultBytes = 1024u * 1024u;

// What stands in a result in place of a text that would take it past the limit.
inline constexpr const char* kResultTooLarge =
    "((error: the result would pass 1 MB, the most one result may hold: a chart text is far too "
    "long))";

// The text, or kResultTooLarge when a result already holding `used` bytes cannot take it.
std::string withinResultLimit(std::string text, std::size_t used = 0);

}  // namespace olvar
