// SPDX-License-Identifier: MIT
#include "session/campaign_clock.h"

#include <cmath>
#include <filesystem>

#include "campaign/campaign_file.h"
#include "campaign/campaign_setup.h"
#include "campaign/forecast.h"
#include "campaign/journey_calendar.h"
#include "common/numbers.h"

namespace olvar {

// Ties results and journeys to a campaign's day and minute, and keeps one open campaign together
// with the path it is saved to. Changes are made in memory first and then written out, so a failed
// save leaves them in memory. The strings returned for errors are empty on success. Saving,
// changing or asking for the season dereferences the campaign unchecked, so a successful open or
// create must come first.
long long stretchMinutes(std::string_view hoursText) {
    const double hours = readNumber(hoursText);
    // 1.5 hours give 90 minutes. Zero, negative and NaN values fail the comparisons and give 0,
    // and the upper bound keeps the rounding within range.
    return hours > 0 && hours < 1e6 ? std::llround(hours * 60.0) : 0;
}

void stampResult(SessionResult& result, const Campaign& campaign, long long spanMinutes,
                 rtf::PieceReader& bodies) {
    const rtf::RtfText stamp = campaignStampRtf(campaign, spanMinutes);
    result.body.insert(0, stamp.rtf());
    // Put together from the stamp's pieces and what the body read as; read back from the stamped
    // body, when asked for, where they cannot be.
    if (result.plainText) result.plainText = bodies.plainTextWithHead(stamp, *result.plainText);
    if (result.document)
        result.document = bodies.documentWithHead(stamp, *std::move(result.document));
    result.when = ResultWhen{campaign.day * kMinutesPerDay + campaign.minute,
                             campaignSpanText(campaign, spanMinutes)};
}

// Afterwards the journey's start and the campaign's minute agree, whichever of the two was kept.
// The calendar is built before the campaign's minute is moved, and nothing is saved here.
void placeJourney(Journey& journey, Campaign& campaign, bool keepStart, bool keepSeason) {
    if (!keepStart) journey.startMinute = campaign.minute;
    if (!keepSeason) journey.season = seasonOfDay(campaign.calendar, campaign.day);
    journey.calendar = journeyCalendar(campaign, journey.days);
    campaign.minute = journey.startMinute;
}

void usePinnedWeather(SessionResult& result, const Campaign& campaign, rtf::PieceReader& bodies) {
    const auto pinned = campaign.forecast.find(campaign.day);
    // A day with nothing pinned leaves the result as it was.
    if (pinned == campaign.forecast.end()) return;
    const rtf::RtfText body = pinnedWeatherRollBody(pinned->second);
    result.plainText = bodies.plainText(body);
    result.body = body.rtf();
    // The document still describes the replaced body, so it must not outlive it.
    result.document.reset();
}

std::string CampaignClock::open(const std::string& path) {
    CampaignRead read = loadCampaignFile(path);
    // Returning before either member is touched keeps a campaign that was already open.
    if (!read.ok()) return campaignReadMessage(path, read);
    campaign_ = std::move(read.campaign);
    path_ = path;
    return {};
}

std::string CampaignClock::create(const std::string& path, Campaign campaign) {
    std::error_code error;
    // An error while looking counts as existing, so a path that cannot be checked is refused too.
    if (std::filesystem::exists(path, error) || error)
        return path + " already exists; a new campaign does not write over one";
    // Written before it is taken over: when saving fails, the clock keeps what it had.
    if (std::string why = saveCampaignFile(path, campaign); !why.empty()) return why;
    campaign_ = std::move(campaign);
    path_ = path;
    return {};
}

void CampaignClock::close() {
    campaign_.reset();
    path_.clear();
}

std::string CampaignClock::save() {
    return saveCampaignFile(path_, *campaign_);
}

std::string CampaignClock::replace(Campaign changed) {
    campaign_ = std::move(changed);
    return save();
}

std::string CampaignClock::move(const ClockMove& move) {
    moveClock(*campaign_, move);
    return save();
}

std::string CampaignClock::advance(long long minutes) {
    advanceMinutes(*campaign_, minutes);
    return save();
}

std::string CampaignClock::pinForecast(const ChartStore& store, RandomSource& random, int days,
                                       double persistence) {
    // Qualified because the member of the same name hides the free function.
    const ForecastOutcome outcome =
        olvar::pinForecast(*campaign_, store, random, days, persistence);
    // Saved even when the outcome carries an error; that error is then reported ahead of one from
    // saving.
    std::string why = save();
    return outcome.error.empty() ? why : outcome.error;
}

std::string CampaignClock::reroll(const ChartStore& store, RandomSource& random, std::int64_t day,
                                  double persistence) {
    const ForecastOutcome outcome = rerollForecastDay(*campaign_, store, random, day, persistence);
    std::string why = save();
    return outcome.error.empty() ? why : outcome.error;
}

Season CampaignClock::season() const {
    return seasonOfDay(campaign_->calendar, campaign_->day);
}

}  // namespace olvar
