// SPDX-License-Identifier: MIT
// A result shown again reports the state it was made with: the charts, movement, hours and season
// of its own roll, whether it comes from this session or back from the session log.
#include "session/shown_result.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "charts/chart_fixtures.h"
#include "charts/chart_loader.h"
#include "generators/pcg_random_source.h"
#include "log/log_fixture.h"
#include "output/result_document.h"
#include "session/session.h"
#include "session/session_recorder.h"
#include "support/sample_store.h"

namespace olvar {
namespace {

// The report's parameters as one line, so that a difference shows whole.
std::string line(const ReportParameters& p) {
    return p.mainChart + "|" + p.social + "|" + p.vegetation + "|" + p.water + "|" + p.terrain +
           "|" + (p.still ? "still" : "moving") + "|" + p.hours + "|" + p.season + "|" + p.journey +
           "|" + p.campaign;
}

class ShownResultTest : public testing::LogFolder {
  protected:
    void SetUp() override {
        LogFolder::SetUp();
        session.store() = *testing::loadSampleStore();
    }

    testing::FreshFolder files;
    Session session{std::make_unique<PcgRandomSource>([] { return std::uint64_t{1}; }, 7)};
};

TEST_F(ShownResultTest, AResultKeepsTheStateItWasMadeWithWhenTheWindowMovesOn) {
    session.setChoices({true, "6", kWinter});
    const ShownResult shown = shownResultOf(session.generate());
    EXPECT_EQ(line(shown.parameters),
              "Greywood Marches|Greywood Marches|Greywood Marches|Greywood Marches|Greywood "
              "Marches|still|6|Winter||");
    EXPECT_EQ(shown.kind, "generate");

    // Another region loaded, the social chart gone and other choices made: the result on show
    // still reports its own.
    const std::string fenmoor =
        files.writeLines("Fenmoor.oen", {"OlvarWorks - Encounter", "50,50,Bog trolls"});
    ASSERT_TRUE(storeChart(session.store(), kMainSlot, LoadChart(fenmoor, kMainSlot)));
    session.store().charts[kSocialSlot] = ChartRecord{};
    session.setChoices({false, "2", kSpring});
    const ShownResult later = shownResultOf(session.rollChart(kTerrainSlot));
    EXPECT_EQ(
        line(later.parameters),
        "Fenmoor|(none)|Greywood Marches|Greywood Marches|Greywood Marches|moving|2|Spring||");
    EXPECT_EQ(line(shown.parameters).substr(0, 17), "Greywood Marches|");
}

// Whatever a result reports, the session log keeps: the entry read back from the file reports
// the same as the result did when it was made.
TEST_F(ShownResultTest, AnEntryReadBackFromTheLogReportsWhatItsResultDid) {
    auto log = openLog(path());
    SessionRecorder recorder(log.get());
    struct Roll {
        RollContext choices;
        std::function<SessionResult(Session&)> make;
    };
    const std::vector<Roll> rolls{
        {{false, "4", kSpring}, [](Session& s) { return s.generate(); }},
        {{true, "2 hours", kAutumn}, [](Session& s) { return s.rollChart(kVegetationSlot); }},
        {{false, "8", kWinter}, [](Session& s) { return s.rollWeather(); }},
        {{true, "1", kSummer}, [](Session& s) { return s.rollChart(kMainSlot); }}};
    for (const Roll& roll : rolls) {
        session.setChoices(roll.choices);
        SessionResult result = roll.make(session);
        // One of them made with a campaign in use.
        if (roll.choices.season == kWinter)
            result.when = ResultWhen{9000, "Thursday 6 January 2000 AD, 18:14\u201322:14"};
        const RecordOutcome recorded = recorder.record(result);
        ASSERT_TRUE(recorded.appended) << recorded.failureToTell;
        const ShownResult made = shownResultOf(result);
        const ShownResult logged =
            shownResultOf(log->entries(std::vector<std::int64_t>{recorded.id}).at(0));
        EXPECT_EQ(line(logged.parameters), line(made.parameters));
        EXPECT_EQ(logged.rtf, made.rtf);
        EXPECT_EQ(logged.kind, made.kind);
        EXPECT_EQ(logged.logId, recorded.id);
    }
}

}  // namespace
}  // namespace olvar
