// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace olvar::odds {

// What in a result text will go wrong once it is put into the document, one message each:
// a last control word that swallows the blank before the tag the roller appends (when tagged),
// braces that do not balance, \bin, bold, italic or underline turned on and never off.
std::vector<std::string> textHazards(std::string_view text, bool tagged);

}  // namespace olvar::odds
