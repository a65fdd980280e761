// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/chart_record.h"
#include "generators/encounter_list.h"
#include "generators/random_source.h"
#include "journeys/journey.h"
#include "output/document_limit.h"
#include "rtf/rtf_text.h"

namespace olvar {

// One segment as rolled: its start in minutes after the day's midnight (past 24:00 when an
// earlier segment ran past midnight) and its encounters, timed from the segment's start.
struct SegmentOutcome {
    Segment segment;
    int startMinute = 0;
    std::vector<TimedEncounter> encounters;
    bool reachedLimit = false;  // the 25-entry limit dropped a further encounter
};

// A secondary chart rolled once a day: the slot and the roller's text.
struct DailyRoll {
    ChartSlot slot = ChartSlot::Social;
    rtf::RtfText text;
};

struct JourneyDay {
    int number = 1;
    rtf::RtfText weather;  // the dawn report, as RandomWeather gives it
    std::vector<DailyRoll> dailyRolls;
    std::vector<SegmentOutcome> segments;

    int encounterCount() const;
};

struct JourneyOutcome {
    Journey journey;
    std::vector<JourneyDay> days;
    // The days rolled stopped short of the journey's: one more would have taken its document past
    // kMaxJourneyBytes.
    bool tooLarge = false;
};

// The most a journey's texts may hold (the document's frame aside), a little under the most one
// document may hold.
inline constexpr std::size_t kMaxJourneyBytes = kMaxDocumentBytes - std::size_t{64} * 1024;

// Rolls the journey on the charts, every draw from `random`. Each day: the weather report (from
// day 2 on, each item keeps the text it had at the end of the previous day with a chance equal
// to the persistence, drawn only when that lies strictly between 0 and 1; a "Weather Change"
// link replaces the carried items), then the daily rolls in slot order, then the segments in
// the plan's order, each rolled as Generate rolls a stretch. The bytes the document will hold
// are counted as each segment is rolled: a day that would take it past kMaxJourneyBytes is
// dropped and the journey ends with the day before (tooLarge).
JourneyOutcome rollJourney(const ChartStore& store, const Journey& journey, RandomSource& random);

// The same, on a source made from the journey's seed.
JourneyOutcome rollJourney(const ChartStore& store, const Journey& journey);

}  // namespace olvar
