// SPDX-License-Identifier: MIT
#include "platform/file_filter.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace olvar {

namespace {

// Rewrites a filter string of "|"-separated pairs as dialog entries. convertFilter walks the
// pieces two at a time, cleans each description with bareDescription and each pattern list with
// convertPatterns, and joins the two again. split keeps empty pieces, so that descriptions and
// patterns stay in step: "a||b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // At the last piece end is npos, and the oversized count is cut to what remains of the
        // text.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Empty pieces are skipped, so "*.oen; *.txt;" becomes "*.oen *.txt". A list with no pattern left
// becomes "*".
std::string convertPatterns(const std::string& patterns) {
    std::string converted;
    for (const std::string& part : split(patterns, ';')) {
        std::string pattern = trimmed(part);
        if (pattern.empty()) continue;
        if (pattern == "*.*") pattern = "*";
        if (!converted.empty()) converted += ' ';
        converted += pattern;
    }
    return converted.empty() ? std::string("*") : converted;
}

// The description without a parenthesised list at its end: "Charts (*.oen)" -> "Charts".
std::string bareDescription(const std::string& description) {
    std::string text = trimmed(description);
    if (!text.empty() && text.back() == ')') {
        // Searching from the end removes only the last group: "Maps (old) (*.map)" keeps "Maps
        // (old)".
        const std::size_t open = text.rfind('(');
        if (open != std::string::npos) text = trimmed(std::string_view(text).substr(0, open));
    }
    return text;
}

}  // namespace

DialogFilters convertFilter(const std::string& filter, int filterIndex) {
    DialogFilters result;
    if (filter.empty()) return result;
    const std::vector<std::string> parts = split(filter, '|');
    // Needing i + 1 in range drops an unpaired last piece: three pieces give one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string description = bareDescription(parts[i]);
        const std::string patterns = convertPatterns(parts[i + 1]);
        // A description that was only a pattern list is empty by now, so "(*.txt)" shows as "*.txt
        // (*.txt)".
        if (description.empty()) description = patterns;
        description += " (";
        description += patterns;
        description += ')';
        result.entries.push_back(std::move(description));
    }
    // The selection below falls back to entry 0, which must exist.
    if (result.entries.empty()) return result;
    // Testing for at least 1 first keeps a negative index from turning into a huge unsigned one.
    const bool inRange =
        filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= result.entries.size();
    result.selected = result.entries[inRange ? static_cast<std::size_t>(filterIndex) - 1 : 0];
    return result;
}

}  // namespace olvar
