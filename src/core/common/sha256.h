// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The SHA-256 of these bytes in lower-case hex.
std::string sha256Hex(std::string_view bytes);

}  // namespace olvar
