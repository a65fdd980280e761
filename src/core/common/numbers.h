// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olvar {

// The number at the start of a text: leading blanks (spaces, tabs), an optional sign, digits with
// an optional fraction, and an optional exponent ("1.5e3"). Whatever follows is ignored
// ("1.5abc" reads 1.5); a text with no number at its start reads 0. A number too large for a
// double reads as an infinity of the right sign, one too small as 0.
double readNumber(std::string_view text);

// Rounds to the nearest 16-bit integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Gives nothing for NaN or a value that rounds outside -32768..32767.
std::optional<std::int16_t> roundToInt16(double value);

// The shortest decimal form a person expects: 7, -12, 6.5, and 0.3 for 0.1 + 0.2 (at most 15
// significant digits, trailing zeros dropped). Negative zero is "0"; large or tiny values use an
// exponent ("1e+20").
std::string numberText(double value);

}  // namespace olvar
