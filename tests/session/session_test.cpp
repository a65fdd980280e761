// SPDX-License-Identifier: MIT
// The session's operations with scripted draws: each gives its result as a value, with its kind,
// its body, the choices and the charts that produced it.
#include "session/session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "journeys/journey_document.h"
#include "output/result_document.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using testing::FreshFolder;
using testing::ScriptedRandom;

// Runs a session on draws scripted by the test. The session owns the random source while the test
// keeps a reference to it, so draws can be pushed between operations. They are used in the order
// pushed, so each test has to know exactly which draws an operation makes.
class SessionTest : public ::testing::Test {
  protected:
    // A leftover draw means that an operation drew less often than the test assumed, even if its
    // result looked right.
    void TearDown() override { EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused"; }

    void load(ChartSlot slot, const std::string& name, const std::vector<std::string>& lines) {
        ASSERT_TRUE(
            storeChart(session.store(), slot, LoadChart(files.writeLines(name, lines), slot)));
    }
    // A main-chart roll that stops on a plain row: percentile, open-ended roll, group size.
    void pushEncounter(int roll, int size) {
        random.pushRoll(roll);
        random.pushRoll(50);
        random.pushRoll(size);
    }

    FreshFolder files;
    // The order of these members matters: the reference is bound to the source before the pointer
    // is moved into the session. The move leaves the object where it is, so the reference stays
    // valid, while the pointer itself is empty afterwards.
    std::unique_ptr<ScriptedRandom> owned = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *owned;
    Session session{std::move(owned)};
};

TEST_F(SessionTest, GenerateGivesTheTimedListWithTheChoicesItWasRolledWith) {
    load(kMainSlot, "Forest.oen", {"OlvarWorks - Encounter", "50,30,Goblins"});
    session.setChoices({false, "4 hours", kAutumn});
    pushEncounter(40, 7);
    // The draw is 74.5 / 240, about 0.3104. Half a minute is taken off to land in the middle of
    // the minute, so float rounding cannot push it to 74 or 76.
    random.push(static_cast<float>((75 - 0.5) / 240));  // minute 75 of four hours
    random.pushRoll(51);                                // beyond the moving column: the end
    // The open-ended roll is drawn even when the percentile finds no row; a group size is not.
    random.pushRoll(50);

    const SessionResult result = session.generate();
    EXPECT_EQ(kindName(result.kind), std::string("generate"));
    EXPECT_EQ(result.body, "\\b 01:15 \\plain\\f2\\fs17 - Goblins (size 7)\\par ");
    EXPECT_EQ(result.parameters.still, false);
    EXPECT_EQ(result.parameters.hours, "4 hours");
    EXPECT_EQ(result.parameters.season, "Autumn");
    EXPECT_FALSE(result.tooMany);
    ASSERT_EQ(result.charts.size(), 1u);
    EXPECT_EQ(result.charts[0].role, "Main");
    EXPECT_EQ(result.charts[0].name, "Forest");
    EXPECT_FALSE(result.dice.has_value());
}

TEST_F(SessionTest, StillComparesTheStillColumn) {
    load(kMainSlot, "Forest.oen", {"OlvarWorks - Encounter", "50,30,Goblins"});
    session.setChoices({true, "2", kSpring});
    random.pushRoll(40);  // within the moving limit, beyond the still one: no encounter
    // Used up although there is no encounter, as the percentile and the open-ended roll are drawn
    // together.
    random.pushRoll(50);
    const SessionResult result = session.generate();
    EXPECT_EQ(result.body, "\\b No encounters.\\plain\\f2\\fs17 ");
    EXPECT_TRUE(result.parameters.still);
}

struct SingleRollCase {
    ChartSlot slot;
    const char* file;
    const char* header;
    const char* row;
    const char* kind;
    const char* body;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. It makes a case show as its kind instead of as raw bytes.
void PrintTo(const SingleRollCase& c, std::ostream* os) {
    *os << c.kind;
}

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SingleRolls : public SessionTest, public ::testing::WithParamInterface<SingleRollCase> {};

TEST_P(SingleRolls, GiveTheirKindAndTheBodyOfTheirButton) {
    const SingleRollCase& c = GetParam();
    load(c.slot, c.file, {c.header, c.row});
    if (c.slot == kMainSlot) {
        pushEncounter(57, 3);
    } else {
        // A draw of 0.3 makes a percentile of 31, which the social body shows in brackets, while
        // terrain shows the 57 pushed next. Both draws are used up in either case.
        random.push(0.3f);    // the plain draw: the social chart rolls on it, the others do not
        random.pushRoll(57);  // the open-ended roll
    }
    const SessionResult result = session.rollChart(c.slot);
    EXPECT_EQ(kindName(result.kind), std::string(c.kind));
    EXPECT_EQ(result.body, c.body);
}

// Each chart has one row that takes every percentile up to 100, so the number in the body, not the
// row, tells which draw was used.
INSTANTIATE_TEST_SUITE_P(
    EachSlot, SingleRolls,
    ::testing::Values(
        SingleRollCase{kTerrainSlot, "Hills.oet", "OlvarWorks - Secondary Encounter", "100,Swamp",
                       "terrain", "\\b Terrain: \\plain\\f2\\fs17 Swamp [Terrain:57]"},
        SingleRollCase{kSocialSlot, "Folk.oes", "OlvarWorks - Secondary Encounter", "100,Swamp",
                       "social", "\\b Social/Culture: \\plain\\f2\\fs17 Swamp [Social/Culture:31]"},
        SingleRollCase{kMainSlot, "Fen.oen", "OlvarWorks - Encounter", "100,100,Swamp", "main",
                       "Swamp (size 3)"}));

TEST_F(SessionTest, WeatherRollsTheChosenSeasonAndRecordsItsChart) {
    const std::string path =
        files.writeLines("Autumn.oem", {"OlvarWorks - Weather", "Mild,Fresh,Clear,None,Calm"});
    ASSERT_TRUE(storeWeatherChart(session.store(), kAutumn, LoadWeatherChart(path)));
    session.setChoices({false, "4", kAutumn});
    // One draw for each of the five weather items. With a single row in the chart, the value does
    // not affect which text comes up.
    for (int item = 0; item < 5; ++item) random.pushRoll(50);

    const SessionResult result = session.rollWeather();
    EXPECT_EQ(kindName(result.kind), std::string("weather"));
    // Finding the text at position 0 checks the start of the body only.
    EXPECT_EQ(result.body.rfind("\\b Weather:\\plain\\f2\\fs17 \\par    \\ul Temperature", 0), 0u)
        << result.body;
    EXPECT_NE(result.body.find("Calm"), std::string::npos) << result.body;
    ASSERT_EQ(result.charts.size(), 1u);
    // The hash belongs to the exact contents of the file written above, so changing its lines
    // changes the expected value too.
    EXPECT_EQ(result.charts[0],
              (ResultChart{"Autumn weather", "Autumn", path,
                           "6348a69ad3fc14e96c751fb51ef738df4dbcebf6bf219826613c06e39d307ef5"}));
}

// Each result names the charts loaded when it was rolled: a chart loaded, replaced or emptied
// between two results shows in the second and not in the first.
TEST_F(SessionTest, EachResultNamesTheChartsLoadedWhenItWasRolled) {
    // Keeps the order of the result's charts, so the comparisons below also check that
    // Social/Culture comes before Terrain whatever the order of loading.
    const auto names = [](const SessionResult& result) {
        std::vector<std::string> found;
        for (const ResultChart& chart : result.charts)
            found.push_back(chart.role + "=" + chart.name);
        return found;
    };
    const auto rollTerrain = [this] {
        random.push(0.3f);
        random.pushRoll(57);
        return session.rollChart(kTerrainSlot);
    };
    load(kTerrainSlot, "Hills.oet", {"OlvarWorks - Secondary Encounter", "100,Swamp"});
    const SessionResult first = rollTerrain();
    load(kSocialSlot, "Folk.oes", {"OlvarWorks - Secondary Encounter", "100,Town"});
    const SessionResult second = rollTerrain();
    load(kTerrainSlot, "Dunes.oet", {"OlvarWorks - Secondary Encounter", "100,Sand"});
    const SessionResult third = rollTerrain();
    // The same name, other content: the result carries the hash of what is loaded now.
    const std::string before = third.charts[1].sha256;
    load(kTerrainSlot, "Dunes.oet", {"OlvarWorks - Secondary Encounter", "100,Rock"});
    const SessionResult fourth = rollTerrain();
    // An empty record stands for a slot with no chart, and the next result leaves that role out.
    session.store().charts[kSocialSlot] = ChartRecord{};
    const SessionResult fifth = rollTerrain();

    using Names = std::vector<std::string>;
    // Checked only after all the later loads, so a result that looked its charts up in the store
    // now would show the wrong names.
    EXPECT_EQ(names(first), (Names{"Terrain=Hills"}));
    EXPECT_EQ(names(second), (Names{"Social/Culture=Folk", "Terrain=Hills"}));
    EXPECT_EQ(names(third), (Names{"Social/Culture=Folk", "Terrain=Dunes"}));
    EXPECT_EQ(names(fourth), names(third));
    // The name alone cannot tell the two Dunes charts apart; the hash does.
    EXPECT_NE(fourth.charts[1].sha256, before);
    EXPECT_EQ(names(fifth), (Names{"Terrain=Dunes"}));
    EXPECT_EQ(first.charts[0].path, files.file("Hills.oet"));
}

// The second number pushed is the size of the die. Rolls of 4 and 5 give the second result its own
// value of 5 and the running total of 9.
TEST_F(SessionTest, DiceRollsRunTheBarsTotalAndGiveWhatWasRolled) {
    random.pushRoll(4, 6);
    const DiceOutcome first = session.rollFixedDie(6);
    random.pushRoll(5, 6);
    const DiceOutcome second = session.rollFixedDie(6);
    ASSERT_TRUE(first.result && second.result);
    EXPECT_EQ(kindName(second.result->kind), std::string("dice"));
    ASSERT_TRUE(second.result->dice.has_value());
    EXPECT_EQ(second.result->dice->rolled, "d6");
    EXPECT_EQ(second.result->dice->parts, "d6: 5");
    EXPECT_EQ(second.result->dice->result, "5");
    EXPECT_EQ(second.result->dice->total, "9");
    EXPECT_EQ(second.result->body, "\\b d6: 5\\plain\\f2\\fs17\\par Result 5, total 9");
    EXPECT_TRUE(second.result->charts.empty());

    // A bonus of 0 does nothing and gives no roll; a too-large count is a message.
    const DiceOutcome nothing = session.addBonus(0);
    EXPECT_FALSE(nothing.result.has_value());
    EXPECT_EQ(nothing.message, std::nullopt);
    // The total stays at 9, and no draw was scripted for the empty bonus.
    EXPECT_EQ(session.diceBar().totalCaption(), "9");
}

// The session is set to spring and the journey to winter, so the season reported shows which of
// the two was used.
TEST_F(SessionTest, AJourneyKeepsItsOwnSeasonAndParameters) {
    load(kMainSlot, "Forest.oen", {"OlvarWorks - Encounter", "50,30,Goblins"});
    session.setChoices({false, "4", kSpring});
    Journey journey;
    journey.days = 2;
    journey.plan = {{SegmentMode::Moving, 8}};
    journey.season = kWinter;
    journey.seed = 99;

    const JourneyRun run = session.journey(journey);
    EXPECT_EQ(kindName(run.result.kind), std::string("journey"));
    EXPECT_EQ(run.result.parameters.season, "Winter");
    EXPECT_EQ(run.result.parameters.journey, journeyParametersText(journey));
    // The journey is worked out a second time from the same store and seed, and must give the same
    // document as the body.
    EXPECT_EQ(resultDocument(run.result.body), journeyDocument(session.store(), journey));
    EXPECT_EQ(run.outcome.days.size(), 2u);
    EXPECT_EQ(random.drawCount, 0);  // the journey draws from its own seed only
}

}  // namespace
}  // namespace olvar
