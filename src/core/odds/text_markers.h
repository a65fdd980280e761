// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_slots.h"

namespace olvar::odds {

// One way a row's text can come out of the marker step: an alternative (or the whole text)
// with its share of the row, and the link it follows, if any.
struct TextPart {
    double share = 1.0;
    std::string text;   // the part as the roller keeps it
    bool link = false;  // begins with "!"
    char letter = 0;    // the character after the "!", 0 when none follows
};

// The one or two parts of a row text, as the chart roller splits "\first\second".
std::vector<TextPart> textParts(const std::string& text);

// The encounter slot a link letter names (either case), if any; C (weather) is not a slot.
std::optional<ChartSlot> linkedSlot(char letter);
bool isWeatherLetter(char letter);

// The season a weather item link names ("!SP", "!SU", "!A" or "!F", "!W"), if any.
std::optional<Season> linkedSeason(const std::string& item);

}  // namespace olvar::odds
