// SPDX-License-Identifier: MIT
#include "charts/field_values.h"

#include <cmath>

#include "common/numbers.h"

namespace olvar {

namespace {

// Turns the text of chart fields into numbers or into text fit to keep. Both number readers scan
// with plainDecimalLength and accept a match only when it spans the whole text; limitNumber allows
// an exponent after it, generalValue does not. The scan only checks the form, and readNumber does
// the conversion.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The decimal number at the start of text without an exponent: its length, 0 when there is
// none, and its significant digits.
std::size_t plainDecimalLength(std::string_view text, std::size_t& significant) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    significant = 0;
    std::size_t pendingZeros = 0;  // zeros that count only when a nonzero digit follows
    bool seenNonzero = false;
    const auto takeDigit = [&](char c) {
        ++digits;
        if (c != '0') {
            // Zeros held back count once a nonzero digit follows them. "1050" gives 1, then 3 at
            // the 5, and its last zero is never added; "075" gives 2.
            significant += pendingZeros + 1;
            pendingZeros = 0;
            seenNonzero = true;
        } else if (seenNonzero) {
            ++pendingZeros;
        }
    };
    while (i < text.size() && isDigit(text[i])) takeDigit(text[i++]);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) takeDigit(text[i++]);
    }
    // A sign or point alone has no digits and gives 0, while "5." and ".5" both give 2.
    return digits == 0 ? 0 : i;
}

}  // namespace

std::optional<double> limitNumber(std::string_view text) {
    text = trimBlanks(text);
    std::size_t significant = 0;
    std::size_t length = plainDecimalLength(text, significant);
    if (length == 0) return std::nullopt;
    if (length < text.size() && (text[length] == 'e' || text[length] == 'E')) {
        std::size_t j = length + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are no numbers.
        if (j == digitsStart) return std::nullopt;
        length = j;
    }
    if (length != text.size()) return std::nullopt;
    return readNumber(text);
}

std::string generalValue(std::string_view text, bool quoted) {
    if (quoted) return std::string(text);
    std::size_t significant = 0;
    // The empty text needs its own test, as its scanned length 0 would equal its size.
    if (text.empty() || plainDecimalLength(text, significant) != text.size() || significant > 15) {
        return std::string(text);
    }
    // Beyond the range of a double the number text would say "Infinity" or 0.
    const double value = readNumber(text);
    // "0.00" has no significant digits and goes on to become number text; a nonzero number too
    // small for a double also reads as 0, but its digits give it away.
    if (!std::isfinite(value) || (value == 0.0 && significant > 0)) return std::string(text);
    return numberText(value);
}

std::string shownField(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    // A field of 41 characters keeps its first 37, and the three dots bring it to 40.
    return std::string(text.substr(0, kShown - 3)) + "...";
}

}  // namespace olvar
