// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olvar {

// Chart texts go into the result as the RTF they are, so a text can spoil the entries after it:
// a group it opens and does not close carries its formatting on, a brace it closes ends the
// result's own group, and \bin takes the bytes after it as binary data. Gives what is wrong with
// the text, in words that name the fix, or nothing.
std::optional<std::string> rtfTextWarning(std::string_view text);

}  // namespace olvar
