// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

#include "charts/chart_slots.h"
#include "cli/cli_options.h"

namespace olvar::cli {

// Where `check --odds` loads a file: an encounter slot, or a season for a weather file; neither
// when the kind is Auto.
struct OddsPlace {
    CheckKind kind = CheckKind::Auto;
    ChartSlot slot = kMainSlot;
    Season season = kSpring;
};

// Main files go to slot 1; secondary files by extension (.oes social, .oev vegetation, .oew
// water, .oet terrain) or by the universal charts' names, else to the social slot; weather files
// to the season their default name gives, else to the season of the options.
OddsPlace oddsPlaceOf(const std::string& path, const CliOptions& options);

// check --odds: loads the chart options' charts and then the files over them, so that links
// resolve, and writes the odds and hazards of the files in the format asked for. Exit status 1
// when a file failed to load or any of them has a warning.
int runCheckOdds(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace olvar::cli
