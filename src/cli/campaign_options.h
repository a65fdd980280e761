// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::cli {

// What `campaign` does.
enum class CampaignAction { New, Show, Advance, Forecast };

// What the campaign options and the `campaign` command's arguments say, checked for form.
struct CampaignOptions {
    CampaignAction action = CampaignAction::Show;
    std::string file;                    // campaign ACTION FILE
    std::string move;                    // campaign advance FILE MOVE: 4h, 2d, HH:MM
    std::string calendar = "gregorian";  // --calendar gregorian|thirty|FILE
    std::string date;                    // --date D, as typed
    std::optional<double> latitude;      // --latitude L
    std::string reroll;                  // --reroll DATE, as typed
    std::string campaignFile;            // --campaign FILE on generate, roll, journey
    bool advance = false;                // --advance: move the campaign's clock
    std::string firstGiven;              // the first of --calendar, --date, --latitude, --reroll
};

// Reads one campaign option; gives the usage error, or the empty text.
std::string readCampaignOption(CampaignOptions& options, std::string_view name,
                               const std::string& value);

// Reads the `campaign` command's arguments (ACTION FILE [MOVE]); gives the usage error, or the
// empty text. forecastDays tells whether --days was given.
std::string readCampaignArguments(CampaignOptions& options,
                                  const std::vector<std::string>& arguments, bool forecastDays);

// What the `campaign` command's help says between its usage lines and its options.
const char* campaignHelp();

}  // namespace olvar::cli
