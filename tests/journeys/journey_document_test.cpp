// SPDX-License-Identifier: MIT
// The document's structure and its repeatability, on the sample charts.
#include "journeys/journey_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journeys/day_plan.h"
#include "journeys/journey_roll.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "rtf/plain_text.h"
#include "support/sample_store.h"

namespace olvar {
namespace {

// Rolls a three-day journey on the sample charts and checks the documents made from it. travel
// fixes everything but the seed; rollJourney gives the outcome, journeyBody puts it into words,
// and resultDocument or markdownText makes the RTF or Markdown. The tests look for headings in
// their order and for counts taken from the outcome, and do not name rolled entries.
Journey travel(std::uint32_t seed) {
    Journey journey;
    journey.days = 3;
    journey.plan = planPresets()[0].plan;
    journey.season = kAutumn;
    journey.persistence = 0.25;
    journey.dailySlots = {kSocialSlot, kTerrainSlot};
    journey.seed = seed;
    return journey;
}

class JourneyDocumentTest : public ::testing::Test {
  protected:
    std::unique_ptr<ChartStore> store = olvar::testing::loadSampleStore();
};

TEST_F(JourneyDocumentTest, HasTitleDaysSegmentsAndClosingLineInOrder) {
    const JourneyOutcome outcome = rollJourney(*store, travel(42));
    const std::string document = resultDocument(journeyBody(outcome));
    // journeyDocument rolls the journey again by itself, so equal text shows both that it takes
    // the same steps and that the seed repeats the rolls.
    EXPECT_EQ(document, journeyDocument(*store, travel(42)));

    // From 06:00, the hours 4, 4 and 16 give 06:00 to 10:00, 10:00 to 14:00 and 14:00 to 06:00 the
    // next morning. The code \'96 is the en dash.
    const std::vector<std::string> inOrder{
        "\\b Journey: \\plain\\f2\\fs17 3 days from 06:00; plan: moving 4, moving 4, still 16; "
        "season: Autumn; weather persistence: 0.25; daily rolls: social, terrain; seed: 42\\par ",
        "\\b Day 1\\plain\\f2\\fs17 \\par \\b Weather:\\plain\\f2\\fs17 \\par    \\ul Temperature",
        "\\b Social/Culture: \\plain\\f2\\fs17 ",
        "\\b Terrain: \\plain\\f2\\fs17 ",
        "\\ul 06:00\\'9610:00 moving\\plain\\f2\\fs17 \\par ",
        "\\ul 10:00\\'9614:00 moving\\plain\\f2\\fs17 \\par ",
        "\\ul 14:00\\'9606:00 still\\plain\\f2\\fs17 \\par ",
        "\\b Day 2\\plain",
        "\\b Day 3\\plain",
        "\\b Encounters per day: \\plain\\f2\\fs17 Day 1: ",
    };
    std::size_t at = 0;
    for (const std::string& part : inOrder) {
        const std::size_t found = document.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        // The search goes on behind the part just found, so a part that stands too early is not
        // accepted.
        at = found + part.size();
    }
    std::string counts = "Day 1: " + std::to_string(outcome.days[0].encounterCount()) +
                         ", Day 2: " + std::to_string(outcome.days[1].encounterCount()) +
                         ", Day 3: " + std::to_string(outcome.days[2].encounterCount());
    // With the footer attached, the counts match only as the last thing in the document.
    EXPECT_NE(document.find(counts + rtfFooter()), std::string::npos) << counts;

    // The view reads the en dash and the clock times as such.
    const std::string plain = rtfToPlainText(document);
    // The literal is split after the dash because the hex escape would otherwise take in the
    // digits of 10:00.
    EXPECT_NE(plain.find("\n06:00\xE2\x80\x93"
                         "10:00 moving\n"),
              std::string::npos);
}

TEST_F(JourneyDocumentTest, TheSeedDecidesEverything) {
    const std::string first = journeyDocument(*store, travel(7));
    // Both calls share one store, so a roll must leave nothing behind in it that changes the next.
    EXPECT_EQ(journeyDocument(*store, travel(7)), first);
    EXPECT_NE(journeyDocument(*store, travel(8)), first);
}

TEST_F(JourneyDocumentTest, MarkdownHasTheSameDaysAndSegments) {
    const JourneyOutcome outcome = rollJourney(*store, travel(42));
    const std::string markdown = markdownText(bodyDocument(journeyBody(outcome)));
    EXPECT_EQ(markdown.rfind("**Journey:** 3 days from 06:00;", 0), 0u);
    std::size_t at = 0;
    for (const char* part : {"\n**Day 1**\n",
                             "\n06:00\xE2\x80\x93"
                             "10:00 moving\n",
                             "\n14:00\xE2\x80\x93"
                             "06:00 still\n",
                             "\n**Day 3**\n", "**Encounters per day:** Day 1: "}) {
        const std::size_t found = markdown.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        // The search resumes at the part and not behind it, so the newline that ends one line can
        // also begin the next part.
        at = found;
    }
    // No RTF code may be left over in the Markdown.
    EXPECT_EQ(markdown.find("\\plain"), std::string::npos);
}

}  // namespace
}  // namespace olvar
