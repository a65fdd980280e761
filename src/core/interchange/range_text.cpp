// SPDX-License-Identifier: MIT
#include "interchange/range_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace olvar::interchange {

namespace {

// Reads roll ranges from table text and writes them back. parseRange reduces the text with
// normalised, then tries its forms in turn: a lone dash, an open top, a comma list, a single roll
// and a pair, with number checking the parts. One unreadable part refuses the whole text, so
// callers get a complete range or nothing. Rolls above this value are refused.
constexpr int kLargestRoll = 32767;

// The text with every kind of dash as '-' and without blanks.
std::string normalised(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2010 to U+2015 (hyphens and dashes) and U+2212 (minus) in UTF-8.
        if (c == 0xe2 && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            if ((b1 == 0x80 && b2 >= 0x90 && b2 <= 0x95) || (b1 == 0x88 && b2 == 0x92)) {
                out += '-';
                i += 2;
                continue;
            }
        }
        if (c == ' ' || c == '\t') continue;
        out += static_cast<char>(c);
    }
    return out;
}

std::optional<int> number(std::string_view text) {
    // At most five digits, so the value fits an int before it is compared with kLargestRoll. Signs
    // are refused, and "01" is 1.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    if (text == "00") return 100;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > kLargestRoll) return std::nullopt;
    return value;
}

}  // namespace

std::optional<RollRange> parseRange(std::string_view text) {
    const std::string t = normalised(text);
    if (t.empty()) return std::nullopt;
    // Low above high: a range that holds no roll.
    if (t == "-") return RollRange{1, 0, false};
    if (t.back() == '+') {
        const auto low = number(std::string_view(t).substr(0, t.size() - 1));
        if (!low) return std::nullopt;
        return RollRange{*low, *low, true};
    }
    if (const auto comma = t.find(','); comma != std::string::npos) {
        std::vector<int> values;
        std::string_view rest(t);
        while (!rest.empty()) {
            const auto next = rest.find(',');
            const auto value = number(rest.substr(0, next));
            if (!value) return std::nullopt;
            values.push_back(*value);
            if (next == std::string_view::npos) break;
            rest.remove_prefix(next + 1);
        }
        // Sorted, so "14,13" is read like "13,14". A hole as in "13,15" or a double as in "13,13"
        // is refused.
        std::sort(values.begin(), values.end());
        for (std::size_t i = 1; i < values.size(); ++i)
            if (values[i] != values[i - 1] + 1) return std::nullopt;
        return RollRange{values.front(), values.back(), false};
    }
    // The search starts at 1, so "-5" is not taken for a pair, and number then refuses it.
    const auto dash = t.find('-', 1);
    if (dash == std::string::npos) {
        const auto value = number(t);
        if (!value) return std::nullopt;
        return RollRange{*value, *value, false};
    }
    const auto low = number(std::string_view(t).substr(0, dash));
    const auto high = number(std::string_view(t).substr(dash + 1));
    if (!low || !high) return std::nullopt;
    // "96-00" and "91-0": the last roll of a percentile die.
    int top = *high;
    // number has already made "00" 100, so this is what turns a single "0" into 100: "91-0" is 91
    // to 100. A pair such as "4-1" is refused next.
    if (top < *low && (t.substr(dash + 1) == "0" || t.substr(dash + 1) == "00")) top = 100;
    if (top < *low) return std::nullopt;
    return RollRange{*low, top, false};
}

std::string rangeText(const RollRange& range) {
    // The empty and the open range go first: by low and high alone they would read "1-0" and "96".
    if (range.none()) return "-";
    if (range.openTop) return std::to_string(range.low) + "+";
    if (range.low == range.high) return std::to_string(range.low);
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

}  // namespace olvar::interchange
