// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "interchange/source_table.h"

namespace olvar::interchange {

// A range of rolls as tables write it: "5", "1-4", "01–04" (any dash), "00" (100), "96-00",
// "96+" and lists of neighbours such as "13,14". Nothing for any other text.
std::optional<RollRange> parseRange(std::string_view text);

// "1-4", "5", "96+".
std::string rangeText(const RollRange& range);

}  // namespace olvar::interchange
