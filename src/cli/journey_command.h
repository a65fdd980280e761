// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>

#include "cli/cli_options.h"
#include "journeys/journey.h"

namespace olvar::cli {

// The journey the options describe, with this seed.
Journey journeyFromOptions(const CliOptions& options, std::uint32_t seed);

// `journey`: loads the charts, rolls the journey from --seed (or a seed from the clock) and
// writes its document: plain text, RTF with --rtf, Markdown with --markdown.
int runJourney(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace olvar::cli
