// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace olvar {

class Messages;

// Writes each file (path, text) whole, in order; the first that fails stops the rest and is told
// with its reason. Gives whether every one was written.
bool writeAll(Messages& messages, const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace olvar
