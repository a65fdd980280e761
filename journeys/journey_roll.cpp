/*
 * Rolls a whole journey, day by day, into a JourneyOutcome. Each day gets its weather, then its
 * daily rolls, then one encounter list per segment of the plan, all from one random source, so
 * this order is part of what a seed means. The roller reads mode, hours and season through the
 * JourneyParty, which is therefore moved to a segment before that segment is rolled.
 */
#include "journeys/journey_roll.h"

#include <algorithm>
#include <optional>

#include "generators/chart_roller.h"
#include "journeys/journey_party.h"
#include "journeys/journey_random.h"

namespace olvar {

namespace {

// At 0 or below and at 1 or above the answer is fixed and no draw is used; in between, a
// persistence of 0.7 keeps the item for draws below 0.7.
bool keepsItem(RandomSource& random, double persistence) {
    if (persistence <= 0.0) return false;
    if (persistence >= 1.0) return true;
    return static_cast<double>(random.draw()) < persistence;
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

    // The roller keeps a reference to the party, so the party is declared first and outlives it.
    JourneyParty party(journey.season);
    ChartRoller roller(store, random, party);
    std::optional<WeatherItems> carried;
    roller.setWeatherChangeObserver([&carried](const WeatherItems& items) { carried = items; });
    // The season's range is tested before it serves as an index.
    const bool weatherRows = journey.season >= 1 && journey.season <= kSeasonCount &&
                             store.weatherCharts[journey.season].count > 0;

    for (int number = 1; number <= journey.days; ++number) {
        JourneyDay& day = outcome.days.emplace_back();
        day.number = number;

        if (!weatherRows) {
            day.weather = roller.RandomWeather(journey.season);
        } else {
            WeatherItems items;
            // On the first day nothing is carried, so all five items are rolled and no draw is
            // spent on keeping.
            for (std::int16_t item = 1; item <= 5; ++item) {
                const std::size_t k = static_cast<std::size_t>(item - 1);
                if (carried && keepsItem(random, journey.persistence))
                    items[k] = (*carried)[k];
                else
                    items[k] = roller.RandomWeatherItem(journey.season, item);
            }
            carried = items;
            day.weather = weatherReportText(items);
        }

        for (const std::int16_t slot : journey.dailySlots)
            day.dailyRolls.push_back(DailyRoll{slot, roller.RandomEncounter(slot)});

        // Each day starts again at the journey's start minute; the clock then runs on through the
        // segments.
        int clock = journey.startMinute;
        for (const Segment& segment : journey.plan) {
            party.enterSegment(segment);
            SegmentOutcome& rolled = day.segments.emplace_back();
            rolled.segment = segment;
            rolled.startMinute = clock;
            rolled.encounters = rollEncounterList(roller, random, party, rolled.reachedLimit);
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
