// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "campaign/campaign.h"

namespace olvar {

// A campaign file read, or why it could not be: the line (from 1; 0 for the file as a whole)
// and the reason.
struct CampaignRead {
    Campaign campaign;
    int line = 0;
    std::string error;  // empty when the file was read

    bool ok() const { return error.empty(); }
};

// Reads the text of a campaign file: one "key: value" a line, blank lines and lines beginning
// with # ignored. See the README's campaign section for the keys. A calendar file, which lends its
// calendar, moons and daylight to a new campaign, needs no clock.
CampaignRead parseCampaign(std::string_view text, bool needsClock = true);

// The campaign as parseCampaign reads it back. A ready calendar is written by its name alone.
std::string campaignText(const Campaign& campaign);

// The named ready calendar ("gregorian", "thirty"), or nothing.
std::optional<Calendar> readyCalendar(std::string_view name);

// Reads the file; a file that cannot be read is told with line 0.
CampaignRead loadCampaignFile(const std::string& path, bool needsClock = true);

// Writes the campaign to a file beside it and renames that over the path, so that the file is
// either the old one or the new one whole. Gives the empty text, or why it could not be written.
std::string saveCampaignFile(const std::string& path, const Campaign& campaign);

// "FILE:LINE: why" or "FILE: why".
std::string campaignReadMessage(const std::string& path, const CampaignRead& read);

}  // namespace olvar
