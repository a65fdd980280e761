// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

#include "editing/chart_place.h"

namespace olvar {

// The text of a row as it shows in a result, from the text as the author typed it: each
// alternative in Markdown (bold and italic kept), a link as an arrow and the chart it leads to.
QString shownMarkdown(const std::string& authored);

// The tag the roller puts after a result of the place, in Markdown: a group size on the main
// chart, the chart's name and the roll on the others; a link's result carries the tag of the
// chart it came from instead.
QString resultTag(const editing::ChartPlace& place, const std::string& authored);

}  // namespace olvar
