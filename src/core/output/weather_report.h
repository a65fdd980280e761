// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "generators/chart_roller.h"

namespace olvar {

// A weather report as it stands in a result: each item on a line of its own, after a paragraph
// break, four blanks and its underlined label.
rtf::RtfText weatherReportRtf(const WeatherReport& report);

}  // namespace olvar
