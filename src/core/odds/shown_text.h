// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar::odds {

// A row text as a reader of the chart sees it: the visible characters of each alternative,
// "A / B" for the two of "\A\B", and a link as an arrow and the chart it leads to
// ("→ Social/Culture", "→ weather change", "→ nothing"). UTF-8.
std::string shownText(const std::string& rowText);

// A weather item as a report shows it: its visible characters, a link to a season as an arrow
// and the season's weather ("→ Summer weather"), any other "!" text without the "!". UTF-8.
std::string shownWeatherItem(const std::string& item);

}  // namespace olvar::odds
