// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olvar {

// A limit field as a number: the whole field, blanks around it aside, must be a decimal number
// with an optional sign, fraction and exponent ("10", "-3", "7.5", "+1e2"). Gives nothing for
// anything else, the empty field included. Quoted or not makes no difference.
std::optional<double> limitNumber(std::string_view text);

// One of the first four weather fields. An unquoted field that is a plain decimal number (an
// optional sign, digits with an optional fraction, no exponent) is kept as its number text, so
// "075" becomes "75" and "2.50" becomes "2.5". Everything else is kept as read: quoted fields,
// words, exponents ("1e3"), and numbers of more than 15 significant digits, which a double would
// not keep exactly.
std::string generalValue(std::string_view text, bool quoted);

// A field as a problem report quotes it: at most 40 characters, "..." marking a cut.
std::string shownField(std::string_view text);

}  // namespace olvar
