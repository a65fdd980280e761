// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// A CSV field of the text (RFC 4180): quoted when it holds a comma, a quote or a line end, its
// quotes doubled. A text a spreadsheet would run as a formula (one beginning with "=", "+", "-"
// or "@") gets a leading "'", which the spreadsheet shows as text.
std::string csvField(std::string_view text);

}  // namespace olvar
