// SPDX-License-Identifier: MIT
#include "common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace olvar {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether an unsigned decimal number with an optional exponent ("000.0012e-5") is below 1.
// The place of its first nonzero digit counts, moved by the exponent; the exponent's own
// sign alone does not tell ("1000e-2" is 10).
bool belowOne(std::string_view number) {
    long long place = 0;  // the power of ten of the first nonzero digit, plus one
    bool found = false;
    std::size_t i = 0;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        if (number[i] != '0' && !found) found = true;
        if (found) ++place;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]) && !found; ++i) {
            if (number[i] != '0')
                found = true;
            else
                --place;
        }
        while (i < number.size() && isDigit(number[i])) ++i;
    }
    if (!found) return true;
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        // Beyond a billion the size is settled either way; stop counting there.
        for (; i < number.size() && isDigit(number[i]); ++i) {
            if (exponent < 1000000000) exponent = exponent * 10 + (number[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return place + exponent <= 0;
}

}  // namespace

double readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    // An exponent counts only when digits follow it: "2e" reads 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    double value = 0.0;
    const char* first = text.data() + numberStart;
    const char* last = text.data() + i;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow or underflow; tell them apart by the
        // number's size.
        value = belowOne(text.substr(numberStart, i - numberStart))
                    ? 0.0
                    : std::numeric_limits<double>::infinity();
    } else if (error != std::errc() || end != last) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> roundToInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    // nearbyint uses the current rounding mode, which is to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string numberText(double value) {
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 64> buffer{};
    // Whole numbers of up to 15 digits come out as the integer they are, which the general
    // form would give too, at a fraction of its cost.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                static_cast<long long>(value));
        if (error == std::errc()) return std::string(buffer.data(), end);
    }
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    if (error != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

}  // namespace olvar
