// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The fixed prologue and epilogue of every result document.
const std::string& rtfHeader();
const std::string& rtfFooter();

// The text the view holds when there is no result.
inline constexpr const char* kNoEncountersGenerated = "No encounters generated.";

// rtfHeader + body + rtfFooter.
std::string resultDocument(std::string_view body);

// The view holds a result when its plain text is neither the empty-result text nor empty.
bool hasResult(std::string_view plainText);

}  // namespace olvar
