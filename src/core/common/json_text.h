// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// A JSON string literal of the text, quotes included. Control characters are escaped; other
// bytes are kept as they are, so UTF-8 text stays UTF-8.
std::string jsonString(std::string_view text);
// The same added to the end of out.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace olvar
