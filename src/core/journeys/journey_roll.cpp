// SPDX-License-Identifier: MIT
#include "journeys/journey_roll.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "generators/chart_roller.h"
#include "generators/encounter_list.h"
#include "generators/following_weather.h"
#include "generators/result_limit.h"
#include "generators/roll_context.h"
#include "journeys/journey_random.h"
#include "output/weather_report.h"

namespace olvar {

namespace {

// The change of a segment that comes last by the clock: the last of the entries (sorted by
// minute) holding one, and of several in one entry the one rolled last. The last change rolled
// when none is found in the texts (a text cut at the result limit).
std::optional<WeatherReport> latestChange(const std::vector<WeatherReport>& changes,
                                          const std::vector<TimedEncounter>& sorted) {
    if (changes.empty()) return std::nullopt;
    const auto changeIn = [&changes](const TimedEncounter& entry) {
        return std::find_if(
            changes.rbegin(), changes.rend(), [&entry](const WeatherReport& change) {
                return entry.text.rtf().find(weatherReportRtf(change).rtf()) != std::string::npos;
            });
    };
    const auto last = std::find_if(
        sorted.rbegin(), sorted.rend(),
        [&](const TimedEncounter& entry) { return changeIn(entry) != changes.rend(); });
    if (last == sorted.rend()) return changes.back();
    return *changeIn(*last);
}

// The bytes a text takes in the document, with the marks and times set around it.
constexpr std::size_t kFrameBytes = 64;

std::size_t segmentBytes(const SegmentOutcome& segment) {
    std::size_t bytes = kFrameBytes;
    for (const TimedEncounter& entry : segment.encounters) bytes += kFrameBytes + entry.text.size();
    return bytes;
}

}  // namespace

int JourneyDay::encounterCount() const {
    int count = 0;
    for (const SegmentOutcome& segment : segments)
        count += static_cast<int>(segment.encounters.size());
    return count;
}

JourneyOutcome rollJourney(const ChartStore& store, const Journey& journey, RandomSource& random) {
    JourneyOutcome outcome;
    outcome.journey = journey;
    outcome.days.reserve(static_cast<std::size_t>(std::max(journey.days, 0)));

    const Season season = journey.season;
    ChartRoller roller(store, random, weatherReportRtf);
    // The next day follows on from the latest report by the clock. Changes come in the order they
    // are rolled, which the sorting of a segment by minute may reverse; each is found again in
    // the text of the entry that holds it.
    std::optional<WeatherReport> carried;
    std::vector<WeatherReport> segmentChanges;
    bool inSegment = false;
    roller.setWeatherChangeObserver([&](const WeatherReport& report) {
        if (inSegment)
            segmentChanges.push_back(report);
        else
            carried = report;
    });
    const bool weatherRows = !store.weatherCharts[season].rows.empty();
    // What the roller reads while a segment rolls: its mode and hours, and the journey's season.
    RollContext context{false, "0", season};

    std::size_t used = 0;
    const auto full = [&outcome, &used](std::size_t more) {
        used += more;
        if (used <= kMaxJourneyBytes) return false;
        outcome.days.pop_back();
        outcome.tooLarge = true;
        return true;
    };

    for (int number = 1; number <= journey.days; ++number) {
        JourneyDay& day = outcome.days.emplace_back();
        day.number = number;

        const JourneyDayCalendar* const calendar =
            static_cast<std::size_t>(number) <= journey.calendar.size()
                ? &journey.calendar[static_cast<std::size_t>(number - 1)]
                : nullptr;
        if (calendar != nullptr && calendar->weather) {
            WeatherReport report;
            report.items = *calendar->weather;
            carried = report;
            day.weather = weatherReportRtf(report);
        } else if (!weatherRows) {
            day.weather = roller.RandomWeather(season);
        } else {
            const WeatherReport report =
                followingWeather(roller, random, season, carried, journey.persistence);
            carried = report;
            day.weather = weatherReportRtf(report);
        }

        for (const ChartSlot slot : journey.dailySlots)
            day.dailyRolls.push_back(
                DailyRoll{slot, withinResultLimit(roller.RandomEncounter(slot, context))});
        std::size_t dayBytes = kFrameBytes + day.weather.size();
        for (const DailyRoll& roll : day.dailyRolls) dayBytes += kFrameBytes + roll.text.size();
        if (full(dayBytes)) return outcome;

        int clock = journey.startMinute;
        for (const Segment& segment : journey.plan) {
            context.still = segment.mode == SegmentMode::Still;
            context.hoursText = numberText(segment.hours);
            SegmentOutcome& rolled = day.segments.emplace_back();
            rolled.segment = segment;
            rolled.startMinute = clock;
            segmentChanges.clear();
            inSegment = true;
            EncounterList list = GenerateEncounters(roller, random, context);
            inSegment = false;
            if (const std::optional<WeatherReport> latest =
                    latestChange(segmentChanges, list.entries))
                carried = latest;
            rolled.encounters = std::move(list.entries);
            rolled.reachedLimit = list.tooMany;
            if (full(segmentBytes(rolled))) return outcome;
            clock += segmentMinutes(segment);
        }
    }
    return outcome;
}

JourneyOutcome rollJourney(const ChartStore& store, const Journey& journey) {
    const std::unique_ptr<RandomSource> random = makeJourneyRandom(journey.seed);
    return rollJourney(store, journey, *random);
}

}  // namespace olvar
