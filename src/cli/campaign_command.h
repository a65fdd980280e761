// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "campaign/campaign.h"
#include "cli/cli_options.h"

namespace olvar::cli {

// campaign new, show, advance and forecast.
int runCampaign(const CliOptions& options, std::ostream& out, std::ostream& errors);

// The campaign --campaign names, when it names one and it could be read; `failed` when it named
// one that could not be (the reason written to errors).
struct CampaignInUse {
    std::optional<Campaign> campaign;
    bool failed = false;
};
CampaignInUse loadCampaignInUse(const CliOptions& options, std::ostream& errors);

// Writes the campaign back to the file --campaign names; false, the reason written, when it
// could not be.
bool saveCampaignInUse(const CliOptions& options, const Campaign& campaign, std::ostream& errors);

}  // namespace olvar::cli
