// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The text with the ASCII capitals A to Z made small and every other byte as it is, whatever the
// locale: extensions, option and format names, and the bytes of UTF-8 text stay whole.
std::string asciiLowered(std::string_view text);

}  // namespace olvar
