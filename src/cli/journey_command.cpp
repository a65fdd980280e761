// SPDX-License-Identifier: MIT
#include "cli/journey_command.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <random>

#include "campaign/journey_calendar.h"
#include "cli/campaign_command.h"
#include "cli/chart_files.h"
#include "cli/commands.h"
#include "cli/console_platform.h"
#include "cli/log_recorder.h"
#include "cli/random_setup.h"
#include "journeys/journey_document.h"
#include "journeys/journey_random.h"
#include "journeys/journey_roll.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "rtf/plain_text.h"
#include "session/campaign_clock.h"
#include "session/session.h"

namespace olvar::cli {

// Runs the journey command: the options become a Journey, a Session with loaded charts rolls it,
// and the result is recorded and then written as plain text, RTF or Markdown. A campaign in use
// places the journey before the roll and stamps the result after it. journeyFromOptions only
// copies, with one day and an empty plan where those are absent.
Journey journeyFromOptions(const CliOptions& options, std::uint32_t seed) {
    Journey journey;
    journey.days = options.journey.days.value_or(1);
    journey.startMinute = options.journey.startMinute;
    journey.plan = options.journey.plan.value_or(std::vector<Segment>{});
    journey.season = options.season;
    journey.persistence = options.journey.persistence;
    journey.dailySlots = options.journey.dailySlots;
    journey.seed = seed;
    return journey;
}

int runJourney(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    ConsolePlatform platform(errors, options.seed);
    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    // A journey draws from a source of its own seed; the session's is never drawn on.
    auto session = std::make_unique<Session>(makeRandomSource(platform, options.seed));
    session->setChoices({options.still, options.hoursText(), options.season});
    if (!loadChartFiles(found.files, session->store(), platform, errors)) return kExitFailed;
    // All five charts must have rows, whatever --daily names; the text that comes back lists those
    // that lack them.
    const std::string missing = emptySlots(
        session->store(), {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot});
    if (!missing.empty()) {
        errors << "olvar-encounters-cli: journey needs charts with rows for: " << missing << '\n';
        return kExitFailed;
    }

    // A given --seed is cut to 32 bits and makes the roll repeatable. Otherwise the clock is mixed
    // with random_device, so that two runs started in the same tick are still likely to differ.
    const std::uint32_t seed =
        options.seed ? static_cast<std::uint32_t>(*options.seed)
                     : journeySeedFromClock(
                           static_cast<std::uint64_t>(
                               std::chrono::system_clock::now().time_since_epoch().count()) ^
                           std::random_device{}());
    Journey journey = journeyFromOptions(options, seed);
    CampaignInUse inUse = loadCampaignInUse(options, errors);
    if (inUse.failed) return kExitFailed;
    // Has to come before the roll. The two flags tell typed values from defaults, which the
    // journey alone cannot show: startMinute is 360 both when it was left out and when it was
    // typed as that time.
    if (inUse.campaign) {
        placeJourney(journey, *inUse.campaign, options.journey.startGiven, options.seasonGiven);
    }
    JourneyRun run = session->journey(journey);
    if (inUse.campaign) {
        // Stamped before the clock is advanced, so the result carries the campaign as it stood
        // when the journey began.
        stampResult(run.result, *inUse.campaign, journeyMinutes(journey), session->bodies());
        if (options.campaign.advance) {
            advanceMinutes(*inUse.campaign, journeyMinutes(journey));
            // A failed save ends the command here, before the result is recorded or shown.
            if (!saveCampaignInUse(options, *inUse.campaign, errors)) return kExitFailed;
        }
    }
    // Recorded before it is written, as every recorded result is.
    LogRecorder recorder(options, out, errors);
    recorder.record(run.result);
    std::ostream& shown = recorder.output();
    // RTF wins when both --rtf and --markdown are given.
    if (options.rtf) {
        shown << resultDocument(run.result.body) << '\n';
    } else {
        shown << (options.journey.markdown ? markdownText(documentOf(run.result))
                                           : plainTextOf(run.result))
              << '\n';
    }
    // The exit code rests on finish(), so a problem it reports fails the command even though the
    // journey was rolled.
    return recorder.finish() ? kExitOk : kExitFailed;
}

}  // namespace olvar::cli
