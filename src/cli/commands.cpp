// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <cmath>
#include <memory>
#include <ostream>

#include "campaign/forecast.h"
#include "charts/chart_file.h"
#include "charts/chart_loader.h"
#include "cli/campaign_command.h"
#include "cli/chart_files.h"
#include "cli/chart_kind.h"
#include "cli/console_platform.h"
#include "cli/dice_rolls.h"
#include "cli/log_recorder.h"
#include "cli/odds_command.h"
#include "cli/random_setup.h"
#include "cli/result_output.h"
#include "common/numbers.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "session/campaign_clock.h"
#include "session/session.h"

namespace olvar::cli {

namespace {

// What every rolling command shares: the platform, the session (its random source, charts and
// choices) and the log its results go to with --record.
struct CommandRun {
    // The members are built in the order they are declared, not as listed here: the platform must
    // exist before the random source made from it is handed to the session.
    CommandRun(const CliOptions& options, std::ostream& out, std::ostream& errors)
        : platform(errors, options.seed),
          session(makeRandomSource(platform, options.seed)),
          recorder(options, out, errors) {
        session.setChoices({options.still, options.hoursText(), options.season});
    }

    // Keep this first: the session's random source is made from it, and as the first member it is
    // also destroyed last.
    ConsolePlatform platform;
    Session session;
    LogRecorder recorder;  // --record; the results are written to its output()
};

// Loads the charts the options name; gives an exit code other than kExitOk when that failed.
int loadCharts(const CliOptions& options, CommandRun& run, std::ostream& errors) {
    // Finding and loading fail differently: a failed search hands back its reason, which is
    // written here, while loadChartFiles is given the error stream and only its answer is looked
    // at.
    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    if (!loadChartFiles(found.files, run.session.store(), run.platform, errors)) return kExitFailed;
    return kExitOk;
}

// The campaign --campaign names, its season the session's unless --season was given.
CampaignInUse useCampaign(const CliOptions& options, CommandRun& run, std::ostream& errors) {
    // The result has three cases: failed, no campaign asked for, or a campaign in use. Callers
    // must test failed before they roll, since this only passes it on.
    CampaignInUse inUse = loadCampaignInUse(options, errors);
    // setChoices takes all the choices together, so the stance and the hours are given again
    // although only the season changes.
    if (inUse.campaign && !options.seasonGiven)
        run.session.setChoices({options.still, options.hoursText(),
                                seasonOfDay(inUse.campaign->calendar, inUse.campaign->day)});
    return inUse;
}

// One result recorded, then added to the output: a result that has been printed is in the log.
void recordAndWrite(CommandRun& run, ResultOutput& results, const SessionResult& result) {
    run.recorder.record(result);
    // Text that came with the result is used as it is; only without it is the plain text worked
    // out from the result.
    if (result.plainText)
        results.add(result.body, *result.plainText);
    else
        results.add(result.body, plainTextOf(result));
}

// The slot a `roll` target names; the main slot for "main" (and for "weather", which rolls no
// slot).
ChartSlot slotOfTarget(const std::string& target) {
    // Any word not listed gives the main slot as well, so nothing here tells a mistyped target
    // from "main".
    if (target == "social") return kSocialSlot;
    if (target == "veg") return kVegetationSlot;
    if (target == "water") return kWaterSlot;
    if (target == "terrain") return kTerrainSlot;
    return kMainSlot;
}

}  // namespace

int runGenerate(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    CommandRun run(options, out, errors);
    if (const int code = loadCharts(options, run, errors); code != kExitOk) return code;
    // All five slots are looked at before the first roll, so one message names everything that is
    // missing and no output has been started.
    const std::string missing = emptySlots(
        run.session.store(), {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot});
    if (!missing.empty()) {
        errors << "olvar-encounters-cli: generate needs charts with rows for: " << missing << '\n';
        return kExitFailed;
    }
    // This has to come before the first roll, as it may change the season the session rolls with.
    CampaignInUse inUse = useCampaign(options, run, errors);
    if (inUse.failed) return kExitFailed;
    const long long stretch = stretchMinutes(options.hoursText());
    // Plain text that is neither recorded nor stamped needs no body.
    run.session.setPlainTextOnly(!options.rtf && !options.record && !inUse.campaign);
    // The last argument is true for results the help describes as separated by an empty line,
    // lists here and weather reports in runRoll, and false for dice.
    ResultOutput results(run.recorder.output(), options.rtf, true);
    for (int i = 0; i < options.times; ++i) {
        SessionResult result = run.session.generate();
        if (result.tooMany) {
            // The lists gathered so far are written out first, so that the warning, which goes to
            // the other stream, comes after them and before the list it concerns.
            results.flush();
            run.platform.showMessageWithDetail(tooManyEncountersWarning(), result.tooManyWhy);
        }
        if (inUse.campaign) {
            // The stamp comes before the clock moves, so a list carries the time its stretch
            // begins. With --advance, --times 3 and a stretch of 240 minutes, the lists are
            // stamped 0, 240 and 480 minutes after the campaign's starting clock; without it all
            // three get the same time.
            stampResult(result, *inUse.campaign, stretch, run.session.bodies());
            if (options.campaign.advance) advanceMinutes(*inUse.campaign, stretch);
        }
        // Recording follows stamping, so the log holds the stamped result too.
        recordAndWrite(run, results, result);
    }
    // The results are written into the recorder's output, so they must be finished before the
    // recorder is.
    results.finish();
    const bool recorded = run.recorder.finish();
    // The moved clock is saved once, after all the rolls. A run that stopped earlier, for a
    // missing chart or a failed campaign, leaves the file as it was; a failed recording does not
    // prevent the save but still decides the exit code.
    if (inUse.campaign && options.campaign.advance &&
        !saveCampaignInUse(options, *inUse.campaign, errors))
        return kExitFailed;
    return recorded ? kExitOk : kExitFailed;
}

int runRoll(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    CommandRun run(options, out, errors);
    if (const int code = loadCharts(options, run, errors); code != kExitOk) return code;

    const bool weather = options.target == "weather";
    const ChartSlot slot = slotOfTarget(options.target);
    // Weather rolls no slot. slotOfTarget gives the main slot for it, so checking here would
    // demand a main chart that the roll never uses.
    if (!weather) {
        const std::string missing = emptySlots(run.session.store(), {slot});
        if (!missing.empty()) {
            errors << "olvar-encounters-cli: roll " << options.target
                   << " needs a chart with rows for: " << missing << '\n';
            return kExitFailed;
        }
    }

    // Held as const, since a single roll takes no campaign time: the stamp below is given a
    // stretch of 0 and nothing is saved.
    const CampaignInUse inUse = useCampaign(options, run, errors);
    if (inUse.failed) return kExitFailed;
    ResultOutput results(run.recorder.output(), options.rtf, weather);
    for (int i = 0; i < options.times; ++i) {
        SessionResult result = weather ? run.session.rollWeather() : run.session.rollChart(slot);
        if (inUse.campaign) {
            // The pinned weather goes in before the stamp, so that the stamp is put on the report
            // that is shown. The roll itself has been made either way.
            if (weather) usePinnedWeather(result, *inUse.campaign, run.session.bodies());
            stampResult(result, *inUse.campaign, 0, run.session.bodies());
        }
        recordAndWrite(run, results, result);
    }
    results.finish();
    return run.recorder.finish() ? kExitOk : kExitFailed;
}

int runDice(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const auto target = parseDiceTarget(options.target);
    // Tested before the run is set up, so a wrong target ends as a usage error without a recorder
    // having been made. No charts are loaded for dice at all.
    if (!target) return kExitUsage;
    CommandRun run(options, out, errors);
    // A result is a number text, which holds none of RTF's signs.
    ResultOutput results(run.recorder.output(), options.rtf, false);
    for (int i = 0; i < options.times; ++i) {
        const DiceRoll rolled = rollDiceBar(*target, run.session);
        if (rolled.message) {
            // Earlier numbers are written out before the message, as in runGenerate.
            results.flush();
            run.platform.showMessage(*rolled.message);
        }
        // rollDiceBar gives no result whenever there is a message, so the first message ends the
        // command and the remaining --times are not rolled.
        if (!rolled.result) {
            results.finish();
            return kExitFailed;  // the recorder writes out what it holds
        }
        // The roll is present whenever the result is, as rollDiceBar fills both or neither. It is
        // recorded before it is added to the output, the order recordAndWrite keeps.
        run.recorder.record(*rolled.roll);
        results.add(*rolled.result, *rolled.result);
    }
    results.finish();
    return run.recorder.finish() ? kExitOk : kExitFailed;
}

void writeLoadProblem(std::ostream& errors, const std::string& file, const LoadProblem& problem) {
    // A line above 0 is put after the file, as in "a.oen:12: why". Without one the reason stands
    // for the whole file, and an empty reason writes nothing.
    if (problem.line > 0)
        errors << file << ":" << problem.line << ": " << problem.why << '\n';
    else if (!problem.why.empty())
        errors << file << ": " << problem.why << '\n';
    // Warnings are written whether or not the chart loaded, since a loaded chart can have them
    // too.
    for (const LineNote& note : problem.textWarnings)
        errors << file << ":" << note.line << ": " << note.why << '\n';
}

int runCheck(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    if (options.check.odds) return runCheckOdds(options, out, errors);
    ConsolePlatform platform(errors, options.seed);
    bool allLoaded = true;
    for (const std::string& file : options.files) {
        const auto kind = checkKindOf(file, options.check.as);
        LoadProblem problem;
        bool loaded = false;
        int rows = 0;
        // The messages come first, as the window shows them while it loads.
        const auto show = [&](const auto& load) {
            // The parameter is generic so that the results of both loaders can be passed. The row
            // count stays 0 when there is no chart.
            for (const std::string& message : load.messages) platform.showMessage(message);
            problem = load.problem;
            loaded = load.loaded();
            if (load.chart) rows = load.chart->count();
        };
        switch (kind) {
            case CheckKind::Main:
            case CheckKind::Secondary:
                // All secondary charts are loaded as the social one: the check tells main from
                // secondary but not which of the four a file is.
                show(LoadChart(file, kind == CheckKind::Main ? kMainSlot : kSocialSlot));
                break;
            case CheckKind::Weather:
                // A directory or a device counts as not found too, as fileExists accepts regular
                // files only. Leaving the switch here keeps loaded false, so the file is reported
                // as failed below.
                if (!platform.fileExists(file)) {
                    errors << file << ": weather chart not found\n";
                    break;
                }
                show(LoadWeatherChart(file));
                break;
            // Auto at this point means that checkKindOf could not settle on a kind, so nothing is
            // loaded.
            case CheckKind::Auto:
                errors << file
                       << ": cannot tell the chart kind from the file name (use --as main, "
                          "secondary or weather)\n";
                break;
        }
        writeLoadProblem(errors, file, problem);
        if (loaded)
            out << file << ": " << rows << " rows\n";
        else
            out << file << ": failed\n";
        // One failure decides the exit code, but the loop goes on so that each file gets its line.
        allLoaded = allLoaded && loaded;
    }
    return allLoaded ? kExitOk : kExitFailed;
}

bool readRtfDocument(const std::string& path, std::string& rtf, std::ostream& errors) {
    // Read as chart files are: devices and pipes refused, the size capped before reading.
    ChartFileRead read = readChartFile(path, kMaxRenderBytes);
    if (!read.ok) {
        errors << "olvar-encounters-cli: cannot read " << path << ": ";
        // An error number of 0 marks a file over the size limit, not a system error. The division
        // turns the limit into the number shown: 67108864 / 1048576 = 64.
        if (read.errorNumber == 0)
            errors << "the file is larger than " << kMaxRenderBytes / (std::size_t{1024} * 1024)
                   << " MB; saved results are far smaller\n";
        else
            errors << read.why << '\n';
        return false;
    }
    // The bytes are handed over before their beginning is tested, so after a false return rtf may
    // hold the refused file's content. The test looks at position 0 only: a document with a blank
    // or a byte order mark before {\rtf is refused.
    rtf = std::move(read.bytes);
    // Anything else (a binary file, a saved plain-text result) would come out as its raw bytes.
    if (rtf.rfind("{\\rtf", 0) != 0) {
        errors << "olvar-encounters-cli: " << path
               << " is not an RTF document (it does not begin with {\\rtf)\n";
        return false;
    }
    return true;
}

int runRenderText(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    // options.files must hold at least one name; only the first is rendered.
    std::string rtf;
    if (!readRtfDocument(options.files.front(), rtf, errors)) return kExitFailed;
    writePlainText(rtf, out);
    out << '\n';
    return kExitOk;
}

}  // namespace olvar::cli
