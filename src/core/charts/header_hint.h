// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// Why a first line is not the header a chart needs, in words that name the fix: the first line
// of another kind of chart is named as such, and one close to the header (a typo, a letter in
// the wrong case) gets "did you mean 'header'?".
std::string headerMismatchWhy(std::string_view line, std::string_view header);

}  // namespace olvar
