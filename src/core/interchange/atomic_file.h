// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar::interchange {

// Writes the bytes to a file beside the path and renames it over the path, so that the path
// holds either its old content or all of the new. False, with the reason, when that failed; the
// file beside is removed then.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace olvar::interchange
