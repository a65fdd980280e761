// SPDX-License-Identifier: MIT
#include "cli/campaign_command.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>

#include "campaign/campaign_file.h"
#include "campaign/campaign_setup.h"
#include "campaign/forecast.h"
#include "charts/chart_names.h"
#include "cli/chart_files.h"
#include "cli/commands.h"
#include "cli/console_platform.h"
#include "cli/random_setup.h"
#include "output/result_document.h"
#include "rtf/piece_reader.h"

namespace olvar::cli {

namespace {

// Carries out the campaign command's new, show, advance and forecast actions, and loads and saves
// the campaign that --campaign names for other commands. runCampaign picks a handler by the parsed
// action. The handlers that change an existing campaign load it whole, change it in memory and
// save it before they print, so a failure ahead of the save leaves the file as it was. Handlers
// report a failure on errors and give kExitFailed.
constexpr const char* kProgram = "olvar-encounters-cli: ";

std::optional<Campaign> loadCampaign(const std::string& path, std::ostream& errors) {
    CampaignRead read = loadCampaignFile(path);
    if (!read.ok()) {
        errors << kProgram << campaignReadMessage(path, read) << '\n';
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole
    // campaign would be copied.
    return std::move(read.campaign);
}

// saveCampaignFile answers with the reason for a failure, or the empty text on success. The reason
// is printed here, so callers only have to pass the failure on.
bool save(const std::string& path, const Campaign& campaign, std::ostream& errors) {
    const std::string error = saveCampaignFile(path, campaign);
    if (error.empty()) return true;
    errors << kProgram << error << '\n';
    return false;
}

int runNew(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const CampaignOptions& given = options.campaign;
    std::error_code error;
    // This overload reports trouble through error instead of throwing. A path whose state cannot
    // be told is refused like an existing one, so only a path found to be absent goes on.
    if (std::filesystem::exists(given.file, error) || error) {
        errors << kProgram << given.file
               << " already exists; campaign new does not write over a campaign\n";
        return kExitFailed;
    }
    // The calendar has to be settled before --date is read, because readDateTime reads the typed
    // text by campaign.calendar.
    CampaignStart start = startCampaign(given.calendar, gregorianToday());
    if (!start.error.empty()) {
        errors << kProgram << start.error << '\n';
        return kExitFailed;
    }
    Campaign& campaign = start.campaign;
    if (!given.date.empty()) {
        const DateTimeRead date = readDateTime(campaign.calendar, given.date);
        if (!date.error.empty()) {
            errors << kProgram << "--date: " << date.error << '\n';
            return kExitFailed;
        }
        campaign.day = date.day;
        // A date typed without a time starts the clock at midnight, minute 0.
        campaign.minute = date.minute.value_or(0);
    }
    // A latitude given by hand also drops the daylight table the calendar may have brought, so the
    // new campaign does not hold the two side by side.
    if (given.latitude) {
        campaign.latitude = *given.latitude;
        campaign.daylightTable.clear();
    }
    if (!save(given.file, campaign, errors)) return kExitFailed;
    out << statusText(campaign, campaign.day, campaign.minute);
    return kExitOk;
}

// Works on copies of the day and minute, so --date shows another day without moving the clock, and
// nothing is saved.
int runShow(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const auto campaign = loadCampaign(options.campaign.file, errors);
    if (!campaign) return kExitFailed;
    std::int64_t day = campaign->day;
    int minute = campaign->minute;
    if (!options.campaign.date.empty()) {
        const DateTimeRead date = readDateTime(campaign->calendar, options.campaign.date);
        if (!date.error.empty()) {
            errors << kProgram << "--date: " << date.error << '\n';
            return kExitFailed;
        }
        day = date.day;
        // Without a typed time the clock's own minute stays: a clock at minute 540 shows the asked
        // day at 540, where runNew would take 0.
        minute = date.minute.value_or(minute);
    }
    out << statusText(*campaign, day, minute);
    if (const auto pinned = campaign->forecast.find(day); pinned != campaign->forecast.end()) {
        rtf::PieceReader reader(rtfHeader());
        out << "Weather (pinned):" << pinnedWeatherText(pinned->second, reader) << '\n';
    }
    return kExitOk;
}

// The campaign is loaded before the move is parsed, so an unreadable file is reported ahead of a
// bad move. A bad move returns before the clock changes or the file is written.
int runAdvance(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    auto campaign = loadCampaign(options.campaign.file, errors);
    if (!campaign) return kExitFailed;
    const auto move = parseClockMove(options.campaign.move);
    if (!move) {
        errors << kProgram << "'" << options.campaign.move
               << "' is not a move of the clock (4h, 1.5h, 90m, 2d or HH:MM)\n";
        return kExitFailed;
    }
    moveClock(*campaign, *move);
    if (!save(options.campaign.file, *campaign, errors)) return kExitFailed;
    out << statusText(*campaign, campaign->day, campaign->minute);
    return kExitOk;
}

// Reads the campaign, the re-roll date and the charts before anything is rolled. The save comes
// only after both the re-roll and the pinning succeed, so changes made in memory by a failed run
// are dropped.
int runForecast(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    auto campaign = loadCampaign(options.campaign.file, errors);
    if (!campaign) return kExitFailed;
    std::optional<std::int64_t> reroll;
    if (!options.campaign.reroll.empty()) {
        const DateTimeRead date = readDateTime(campaign->calendar, options.campaign.reroll);
        if (!date.error.empty()) {
            errors << kProgram << "--reroll: " << date.error << '\n';
            return kExitFailed;
        }
        reroll = date.day;
    }
    // Stays 0 when only --reroll was given. Pinning is then skipped, and the first range in the
    // listing below is empty.
    const int days = options.journey.days.value_or(0);

    ConsolePlatform platform(errors, options.seed);
    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << kProgram << found.error << '\n';
        return kExitFailed;
    }
    auto store = std::make_unique<ChartStore>();
    if (!loadChartFiles(found.files, *store, platform, errors)) return kExitFailed;
    const auto random = makeRandomSource(platform, options.seed);
    const double persistence = options.journey.persistence;

    ForecastOutcome outcome;
    // The re-roll goes first, so that pinning works on the weather as re-rolled. If it fails,
    // pinning must not run, since assigning pinned.error would overwrite the reason.
    if (reroll) outcome = rerollForecastDay(*campaign, *store, *random, *reroll, persistence);
    if (outcome.error.empty() && days > 0) {
        const ForecastOutcome pinned = pinForecast(*campaign, *store, *random, days, persistence);
        outcome.error = pinned.error;
        outcome.rolled.insert(outcome.rolled.end(), pinned.rolled.begin(), pinned.rolled.end());
    }
    if (!outcome.error.empty()) {
        errors << kProgram << "campaign forecast: " << outcome.error << '\n';
        return kExitFailed;
    }
    if (!save(options.campaign.file, *campaign, errors)) return kExitFailed;

    // The days pinned from the clock's day on (and the day re-rolled), each under its date.
    bool first = true;
    rtf::PieceReader reader(rtfHeader());
    for (const auto& [day, items] : campaign->forecast) {
        // With the clock on day 100 and days at 3, days 100, 101 and 102 are shown, whether rolled
        // now or pinned earlier. A re-roll adds the days from its own day on that were rolled in
        // this run.
        const bool shown =
            (day >= campaign->day && day < campaign->day + days) ||
            (reroll && day >= *reroll &&
             std::find(outcome.rolled.begin(), outcome.rolled.end(), day) != outcome.rolled.end());
        if (!shown) continue;
        if (!first) out << '\n';
        first = false;
        out << dateText(campaign->calendar, day) << " ("
            << seasonName(seasonOfDay(campaign->calendar, day))
            << "):" << pinnedWeatherText(items, reader) << '\n';
    }
    return kExitOk;
}

}  // namespace

int runCampaign(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    switch (options.campaign.action) {
        case CampaignAction::New:
            return runNew(options, out, errors);
        case CampaignAction::Show:
            return runShow(options, out, errors);
        case CampaignAction::Advance:
            return runAdvance(options, out, errors);
        case CampaignAction::Forecast:
            return runForecast(options, out, errors);
    }
    // Reached only by a value outside the four actions, since each case returns.
    return kExitUsage;
}

// An empty campaign alone does not mean failure: without --campaign it is empty and failed stays
// false. Callers have to look at failed to tell the two apart.
CampaignInUse loadCampaignInUse(const CliOptions& options, std::ostream& errors) {
    CampaignInUse inUse;
    if (options.campaign.campaignFile.empty()) return inUse;
    inUse.campaign = loadCampaign(options.campaign.campaignFile, errors);
    inUse.failed = !inUse.campaign;
    return inUse;
}

bool saveCampaignInUse(const CliOptions& options, const Campaign& campaign, std::ostream& errors) {
    // The path is campaignFile, from --campaign, and not file, which is the campaign command's own
    // argument.
    return save(options.campaign.campaignFile, campaign, errors);
}

}  // namespace olvar::cli
