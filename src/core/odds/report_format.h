// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "odds/chart_odds.h"

namespace olvar::odds {

enum class ReportFormat { Text, Markdown, Csv, Json };

// The report as `check --odds` writes it.
std::string formatReport(const OddsReport& report, ReportFormat format);

// A chance as a percentage with enough digits to tell small chances apart: "12.5%", "0.0031%".
std::string percentText(double p);

}  // namespace olvar::odds
