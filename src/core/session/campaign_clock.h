// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "campaign/campaign.h"
#include "charts/chart_record.h"
#include "generators/random_source.h"
#include "journeys/journey.h"
#include "rtf/piece_reader.h"
#include "session/session_result.h"

namespace olvar {

// The minutes of a stretch of this many hours as typed, as the clock counts them: hours the
// generator reads as none count as none.
long long stretchMinutes(std::string_view hoursText);

// Stamps a result with the campaign's clock: the heading line with its date and time span above
// the body, and the span in the result's parameters, for the log and the printed report. Its
// plain text (and a journey's document) are put together by bodies, the reader of the session
// that made it (Session::bodies()).
void stampResult(SessionResult& result, const Campaign& campaign, long long spanMinutes,
                 rtf::PieceReader& bodies);

// A journey on the campaign's calendar: it begins on the clock's day, at the clock's time unless
// its own start is kept, in the season of that day unless its own is kept, and the clock is set
// to its start.
void placeJourney(Journey& journey, Campaign& campaign, bool keepStart, bool keepSeason);

// A weather roll on a day whose weather is pinned shows the pinned report instead, its plain text
// read by bodies.
void usePinnedWeather(SessionResult& result, const Campaign& campaign, rtf::PieceReader& bodies);

// The campaign a window keeps in use: read from its file, and written back whole after every
// change to it. A change that could not be written stays in use; the message says why, and the
// next change writes it again.
class CampaignClock {
  public:
    bool active() const { return campaign_.has_value(); }
    // Only while active.
    const Campaign& campaign() const { return *campaign_; }
    const std::string& path() const { return path_; }

    // Each gives the empty text, or the message the user is to be told. Opening a file that
    // cannot be read leaves the campaign in use as it was.
    std::string open(const std::string& path);
    // Writes a new campaign to the path (never over an existing file) and puts it in use.
    std::string create(const std::string& path, Campaign campaign);
    void close();

    // The calendar, moons, daylight or clock changed as a whole.
    std::string replace(Campaign changed);
    std::string move(const ClockMove& move);
    std::string advance(long long minutes);
    std::string pinForecast(const ChartStore& store, RandomSource& random, int days,
                            double persistence);
    std::string reroll(const ChartStore& store, RandomSource& random, std::int64_t day,
                       double persistence);

    // The season of the clock's day.
    Season season() const;

  private:
    std::string save();

    std::optional<Campaign> campaign_;
    std::string path_;
};

}  // namespace olvar
