// SPDX-License-Identifier: MIT
// Every result the session makes tells its plain text (and a journey its document) as reading its
// body back tells it: on the sample charts, whose texts hold RTF words, escapes and groups, and on
// charts whose texts leave words open, groups unclosed and fonts changed for what follows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign_setup.h"
#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "generators/pcg_random_source.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "session/campaign_clock.h"
#include "session/session.h"
#include "support/sample_store.h"

namespace olvar {
namespace {

using testing::FreshFolder;

// The callback and the seed are both fixed, so a session gets the same draws on every run and a
// result that fails can be produced again.
std::unique_ptr<RandomSource> seeded(std::uint64_t seed) {
    return std::make_unique<PcgRandomSource>([] { return std::uint64_t{7}; }, seed);
}

// The result tells its text as its body read back does.
void expectToldAsRead(const SessionResult& result) {
    // The text must be there before the next line dereferences it. A failed assertion leaves this
    // helper only; the calling loop goes on to its next result.
    ASSERT_TRUE(result.plainText.has_value()) << result.body;
    EXPECT_EQ(*result.plainText, bodyPlainText(result.body)) << result.body;
}

// One way of getting a result, repeated the given number of times. The session is passed by
// reference, so choices, dice bar and draws carry over from one run to the next.
struct Operation {
    const char* name;
    int times;
    std::function<SessionResult(Session&)> run;
};

// A missing result is recorded as a failure and replaced by an empty one, since a fatal assertion
// cannot be used in a function that returns a value.
SessionResult dice(const DiceOutcome& outcome) {
    EXPECT_TRUE(outcome.result.has_value());
    return outcome.result.value_or(SessionResult{});
}

// The table that the sample, awkward and stamped tests all run, in this order. Chart and dice
// rolls set no choices of their own and so run under whatever the entry before them left: the main
// roll, for example, follows the 600-hour generate.
std::vector<Operation> operations() {
    // Outer lambdas take the settings and return the operation, which keeps them by value after
    // the outer call has ended. The hours are kept as a pointer, so they must be string literals
    // or otherwise outlive the table.
    const auto generate = [](bool still, const char* hours) {
        return [still, hours](Session& s) {
            s.setChoices({still, hours, kSummer});
            return s.generate();
        };
    };
    const auto roll = [](ChartSlot slot) {
        return [slot](Session& s) { return s.rollChart(slot); };
    };
    const auto weather = [](Season season) {
        return [season](Session& s) {
            s.setChoices({false, "4", season});
            return s.rollWeather();
        };
    };
    // The bonus is not zero because a bonus of 0 gives no result, which dice() would count as a
    // failure.
    return {
        {"generate, moving", 300, generate(false, "4")},
        {"generate, still", 300, generate(true, "8 hours")},
        {"generate, no hours", 50, generate(false, "none")},
        {"generate, long", 50, generate(false, "600")},
        {"main roll", 100, roll(kMainSlot)},
        {"social roll", 100, roll(kSocialSlot)},
        {"vegetation roll", 100, roll(kVegetationSlot)},
        {"water roll", 100, roll(kWaterSlot)},
        {"terrain roll", 100, roll(kTerrainSlot)},
        {"universal roll", 50, roll(kMonstersSlot)},
        {"spring weather", 40, weather(kSpring)},
        {"winter weather", 40, weather(kWinter)},
        {"fixed die", 20, [](Session& s) { return dice(s.rollFixedDie(20)); }},
        {"open-ended", 20, [](Session& s) { return dice(s.rollOpenEnded(kOpenBothEnds)); }},
        {"bonus", 5, [](Session& s) { return dice(s.addBonus(5)); }},
        {"penalty", 5, [](Session& s) { return dice(s.addPenalty(3)); }},
        {"custom die", 10,
         [](Session& s) {
             // The custom rolls take no arguments, so the die is set on the dice bar first, and
             // again on each repeat.
             s.diceBar().setLastDieSize(7);
             return dice(s.rollCustomDie());
         }},
        {"custom dice", 10,
         [](Session& s) {
             s.diceBar().setLastDieSize(6);
             s.diceBar().setLastDieCount(3);
             return dice(s.rollCustomDice());
         }},
    };
}

// One session makes all 1400 results in sequence, so the dice total and the position in the random
// draws differ from one repeat to the next.
TEST(ResultText, EveryResultOnTheSampleChartsIsToldAsItsBodyReads) {
    Session session(seeded(11));
    session.store() = *olvar::testing::loadSampleStore();
    for (const Operation& operation : operations()) {
        // The checks fail inside a shared helper, so the trace is what tells which operation was
        // running.
        SCOPED_TRACE(operation.name);
        for (int i = 0; i < operation.times; ++i) expectToldAsRead(operation.run(session));
    }
}

// Rows that change the reading of what follows them in the result, or that the roller's tags
// would change: a word left open before " (size", a group left open, the symbol font, a fallback
// count, a cut escape, a surrogate half, a closing brace too many; beside plain rows.
const std::vector<std::string> kAwkwardTexts = {
    "Gale\\b0",
    "{\\i left open",
    "\\f1 abc",
    "\\uc0 \\u233 x",
    "x\\'e",
    "\\u-10179",
    "one}",
    "\\b bold on",
    "Plain wolves",
    "Fran\\u231\\'e7ois",
    "{\\*\\x hidden}ok",
    "a\\par b\\line c",
    "\\pard\\qc mid",
    "tab\\tab end\\",
    "!C",
    "!M",
};

// Puts the same awkward texts in the main chart and four secondary charts, and others in the
// summer weather chart. A failed assertion here returns from this function only, and the calling
// test carries on with the charts stored so far.
void loadAwkwardCharts(Session& session, const FreshFolder& files) {
    std::vector<std::string> main = {"OlvarWorks - Encounter"};
    std::vector<std::string> secondary = {"OlvarWorks - Secondary Encounter"};
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        // The 16 rows share 1 to 90 almost evenly: limits 5, 11, 16 and so on up to 90.
        // Multiplying before dividing matters, as 90 / 16 first would give 5 and end at 80. Both
        // columns get the same limit, so moving and still reach the same rows, and a percentile
        // above 90 finds none.
        const std::string limit = std::to_string((i + 1) * 90 / kAwkwardTexts.size());
        main.push_back(limit + "," + limit + ",\"" + kAwkwardTexts[i] + "\"");
        // Secondary limits run 6, 12, 18 up to 100, so the last row takes the highest percentile.
        secondary.push_back(std::to_string((i + 1) * 100 / kAwkwardTexts.size()) + ",\"" +
                            kAwkwardTexts[i] + "\"");
    }
    ASSERT_TRUE(storeChart(session.store(), kMainSlot,
                           LoadChart(files.writeLines("Odd.oen", main), kMainSlot)));
    for (const ChartSlot slot : {kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot}) {
        const std::string name = "Odd" + std::to_string(slotNumber(slot)) + ".oes";
        auto load = LoadChart(files.writeLines(name, secondary), slot);
        // The detail is read before the load is moved into the store, as a moved-from load may no
        // longer hold it.
        const std::string why = load.detail();
        ASSERT_TRUE(storeChart(session.store(), slot, std::move(load))) << why;
    }
    // Two rows of five items. Bold opened in the first column may be closed by the second, and the
    // third may leave a group open, so one item's formatting can run into the items after it.
    const std::string weather = files.writeLines(
        "Summer.oem", {"OlvarWorks - Weather", "\"\\b Hot\",Damp\\b0,{\\i Clear,None,Calm\\",
                       "Warm,\\f1 dry,\\plain\\f2\\fs17 Fair,\"Rain\\'e\",\"\\u-10179\""});
    // Summer is the season that the generate operations and the journeys use.
    ASSERT_TRUE(storeWeatherChart(session.store(), kSummer, LoadWeatherChart(weather)));
}

TEST(ResultText, ResultsOfAwkwardChartTextsAreToldAsTheirBodiesRead) {
    FreshFolder files;
    Session session(seeded(5));
    loadAwkwardCharts(session, files);
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.name);
        for (int i = 0; i < operation.times; ++i) expectToldAsRead(operation.run(session));
    }
}

// A campaign's heading above each result (with a span, one over midnight, none) and a day's pinned
// weather in place of a weather roll: each is told (a journey also modelled) as its stamped body
// reads, put together without reading it back.
TEST(ResultText, StampedResultsAreToldAsTheirStampedBodiesRead) {
    FreshFolder files;
    for (const bool awkward : {false, true}) {
        SCOPED_TRACE(awkward ? "awkward charts" : "sample charts");
        Session session(seeded(9));
        if (awkward)
            loadAwkwardCharts(session, files);
        else
            session.store() = *olvar::testing::loadSampleStore();
        // The two days after the start get a pinned forecast, one in plain words and one with the
        // same kind of broken RTF as the awkward charts, so pinned text is tested even beside the
        // sample charts.
        Campaign campaign = startCampaign("gregorian", {2000, 1, 6}).campaign;
        campaign.forecast[campaign.day + 1] = {"Hot", "Humid", "Overcast", "Rain", "Gusts"};
        campaign.forecast[campaign.day + 2] = {"\\b Hot", "Damp\\b0", "{\\i Clear", "Rain\\'e",
                                               "\\u-10179"};
        // Kept apart because stamped() overwrites the campaign's day; counting from the changed
        // day would drift past the forecast days.
        const std::int64_t firstDay = campaign.day;
        int step = 0;
        // Moves the campaign before each stamp: the day cycles through the start and the two
        // forecast days, and the minute goes 0, 397, 794, 1191, 148 and so on. Pinned weather is
        // put in before stamping, so that the heading goes above the weather that is kept.
        const auto stamped = [&](SessionResult result, long long span) {
            campaign.day = firstDay + step % 3;
            campaign.minute = (step * 397) % 1440;
            ++step;
            if (result.kind == ResultKind::Weather)
                usePinnedWeather(result, campaign, session.bodies());
            stampResult(result, campaign, span, session.bodies());
            return result;
        };
        for (const Operation& operation : operations()) {
            SCOPED_TRACE(operation.name);
            // Spans cycle through 0, 700 and 1400. The third result starts at minute 794, so its
            // span of 1400 runs past midnight at 1440. Thirty weather rolls meet each of the three
            // days ten times.
            for (int i = 0; i < std::min(operation.times, 30); ++i)
                expectToldAsRead(stamped(operation.run(session), (i % 3) * 700));
        }
        Journey journey;
        journey.days = 2;
        journey.plan = {{SegmentMode::Moving, 8}, {SegmentMode::Still, 10}};
        journey.season = kSummer;
        journey.dailySlots = {kSocialSlot};
        const SessionResult run = stamped(session.journey(journey).result, 3000);
        expectToldAsRead(run);
        ASSERT_TRUE(run.document.has_value());
        // Comparing the documents also shows differences in structure or formatting that the plain
        // text does not hold.
        EXPECT_EQ(*run.document, bodyDocument(run.body));
    }
}

TEST(ResultText, AJourneyIsToldAndModelledAsItsBodyReads) {
    FreshFolder files;
    for (const bool awkward : {false, true}) {
        SCOPED_TRACE(awkward ? "awkward charts" : "sample charts");
        Session session(seeded(3));
        if (awkward)
            loadAwkwardCharts(session, files);
        else
            session.store() = *olvar::testing::loadSampleStore();
        Journey journey;
        journey.days = 4;
        journey.plan = {{SegmentMode::Moving, 8}, {SegmentMode::Still, 10}};
        journey.season = kSummer;
        journey.dailySlots = {kSocialSlot, kTerrainSlot};
        // A journey draws from its own seed and not from the session's source, so changing the
        // seed here is what gives three different runs over the same charts.
        for (const std::uint64_t seed : {1u, 2u, 3u}) {
            journey.seed = seed;
            const JourneyRun run = session.journey(journey);
            expectToldAsRead(run.result);
            ASSERT_TRUE(run.result.document.has_value());
            EXPECT_EQ(*run.result.document, bodyDocument(run.result.body));
            EXPECT_EQ(markdownText(*run.result.document),
                      markdownText(bodyDocument(run.result.body)));
        }
    }
}

}  // namespace
}  // namespace olvar
