/*
 * Runs the parsed commands, writing results to one stream and messages to another, and gives back
 * an exit code. Both generate and roll build a Session, fill its store from the chosen charts,
 * make sure the needed slots have rows and only then roll; each body goes to the recorder and then
 * to writeDocument. The dice command needs no charts, so it makes its platform, random source and
 * recorder directly. A failed recording does not stop the remaining rolls but shows in the final
 * exit code.
 */
#include "cli/commands.h"
#include "output/encounter_body.h"
#include "output/weather_report.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>

#include "charts/chart_file.h"
#include "charts/chart_loader.h"
#include "charts/chart_names.h"
#include "cli/chart_files.h"
#include "cli/chart_kind.h"
#include "cli/console_platform.h"
#include "cli/dice_rolls.h"
#include "cli/log_recorder.h"
#include "cli/odds_command.h"
#include "cli/random_setup.h"
#include "generators/chart_roller.h"
#include "generators/encounter_list.h"
#include "generators/random_source.h"
#include "generators/result_limit.h"
#include "generators/roll_context.h"
#include "log/log_entry.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "rtf/plain_text.h"
#include "rtf/reader.h"

namespace olvar::cli {

namespace {

// What every rolling command shares: the platform, the random source and the loaded charts.
struct Session {
    // Members are initialised in the order they are declared below, so platform is ready before
    // makeRandomSource is given it. Declaring random above platform would hand over an object not
    // yet built.
    explicit Session(const CliOptions& options, std::ostream& errors)
        : platform(errors, options.seed),
          random(makeRandomSource(platform, options.seed)),
          recorder(options, errors),
          context{options.still, options.hoursText(), options.season} {}

    ConsolePlatform platform;
    // Every result document begins with the same prologue, read once.
    rtf::PreparedPrologue prologue{rtfHeader()};
    std::unique_ptr<RandomSource> random;
    ChartStore store;
    LogRecorder recorder;  // --record
    RollContext context;   // the three choices of the window, fixed for the run
};

// Loads the charts the options name; gives an exit code other than kExitOk when that failed.
int loadCharts(const CliOptions& options, Session& session, std::ostream& errors) {
    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    if (!loadChartFiles(found.files, session.store, session.platform, errors)) return kExitFailed;
    return kExitOk;
}

// One result as the output: the document itself with --rtf, else its plain text.
void writeDocument(std::ostream& out, const CliOptions& options, const Session& session,
                   const std::string& body) {
    const std::string document = resultDocument(body);
    // The plain text is made from the finished RTF document, so both forms come from the same
    // content.
    out << (options.rtf ? document : rtfToPlainText(document, session.prologue)) << '\n';
}

}  // namespace

int runGenerate(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    Session session(options, errors);
    if (const int code = loadCharts(options, session, errors); code != kExitOk) return code;
    // Tested before the first roll, so a gap in the charts gives one message and no partial
    // output. An empty string means the five slots listed all have rows; a slot outside the list
    // does not stop the command here.
    const std::string missing = emptySlots(
        session.store, {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot});
    if (!missing.empty()) {
        errors << "olvar-encounters-cli: generate needs charts with rows for: " << missing << '\n';
        return kExitFailed;
    }
    // The roller and GenerateEncounters draw from the same source, made once per run. With --times
    // 3 the later lists continue its sequence instead of starting it again.
    ChartRoller roller(session.store, *session.random, weatherReportRtf);
    for (int i = 0; i < options.times; ++i) {
        if (i > 0) out << '\n';
        const EncounterList list = GenerateEncounters(roller, *session.random, session.context);
        // Too many encounters is a notice, not a failure: the entries are still formatted and
        // written, and the exit code is not changed.
        if (list.tooMany)
            session.platform.showMessageWithDetail(kTooManyEncounters, list.tooManyWhy);
        const std::string body = formatEncounterBody(list.entries);
        session.recorder.recordResult(log::kKindGenerate, body, session.store);
        writeDocument(out, options, session, body);
    }
    return session.recorder.failed() ? kExitFailed : kExitOk;
}

int runRoll(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    Session session(options, errors);
    if (const int code = loadCharts(options, session, errors); code != kExitOk) return code;

    const bool weather = options.target == "weather";
    // These starting values serve the target main and whatever the tests below do not match. For
    // weather the slot stays at main but goes unused, because its later uses stand behind a test
    // of weather.
    ChartSlot slot = kMainSlot;
    const char* kind = weather ? log::kKindWeather : log::kKindMain;
    if (options.target == "social") {
        slot = kSocialSlot;
        kind = log::kKindSocial;
    } else if (options.target == "veg") {
        slot = kVegetationSlot;
        kind = log::kKindVegetation;
    } else if (options.target == "water") {
        slot = kWaterSlot;
        kind = log::kKindWater;
    } else if (options.target == "terrain") {
        slot = kTerrainSlot;
        kind = log::kKindTerrain;
    }
    if (!weather) {
        const std::string missing = emptySlots(session.store, {slot});
        if (!missing.empty()) {
            errors << "olvar-encounters-cli: roll " << options.target
                   << " needs a chart with rows for: " << missing << '\n';
            return kExitFailed;
        }
    }

    ChartRoller roller(session.store, *session.random, weatherReportRtf);
    for (int i = 0; i < options.times; ++i) {
        // writeDocument ends with one line break, so this puts an empty line between weather
        // reports: three reports have two such lines. Other rolls follow one another directly.
        if (weather && i > 0) out << '\n';
        std::string body;
        if (weather)
            body = weatherRollBody(roller, options.season);
        else if (slot == kMainSlot)
            body = withinResultLimit(roller.RandomEncounter(kMainSlot, session.context));
        else
            body = singleRollBody(roller, slot, session.context);
        session.recorder.recordResult(kind, body, session.store);
        writeDocument(out, options, session, body);
    }
    return session.recorder.failed() ? kExitFailed : kExitOk;
}

int runDice(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const auto target = parseDiceTarget(options.target);
    if (!target) return kExitUsage;
    ConsolePlatform platform(errors, options.seed);
    const std::unique_ptr<RandomSource> random = makeRandomSource(platform, options.seed);
    LogRecorder recorder(options, errors);
    for (int i = 0; i < options.times; ++i) {
        const DiceRoll rolled = rollDiceBar(*target, *random);
        if (rolled.message) platform.showMessage(*rolled.message);
        // A roll without a result ends the run at once, unlike a failed recording. If the third of
        // five rolls gives none, two results are already written and the exit code is kExitFailed.
        if (!rolled.result) return kExitFailed;
        recorder.recordDice(rolled.roll.rolled, rolled.roll.parts, *rolled.result);
        out << *rolled.result << '\n';
    }
    return recorder.failed() ? kExitFailed : kExitOk;
}

int runCheck(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    if (options.odds) return runCheckOdds(options, out, errors);
    ConsolePlatform platform(errors, options.seed);
    bool allLoaded = true;
    for (const std::string& file : options.files) {
        const auto kind = checkKindOf(file, options.checkAs);
        LoadProblem problem;
        bool loaded = false;
        int rows = 0;
        // The messages come first, as the window shows them while it loads.
        const auto show = [&](const auto& load) {
            for (const std::string& message : load.messages) platform.showMessage(message);
            problem = load.problem;
            loaded = load.loaded();
            if (load.chart) rows = load.chart->count();
        };
        switch (kind) {
            case CheckKind::Main:
            case CheckKind::Secondary:
                // A secondary chart is loaded as one for the social slot, whichever secondary slot
                // it is meant for.
                show(LoadChart(file, kind == CheckKind::Main ? kMainSlot : kSocialSlot));
                break;
            case CheckKind::Weather:
                if (!platform.fileExists(file)) {
                    errors << file << ": weather chart not found\n";
                    break;
                }
                show(LoadWeatherChart(file));
                break;
            case CheckKind::Auto:
                errors << file
                       << ": cannot tell the chart kind from the file name (use --as main, "
                          "secondary or weather)\n";
                break;
        }
        if (problem.line > 0)
            errors << file << ":" << problem.line << ": " << problem.why << '\n';
        else if (!problem.why.empty())
            errors << file << ": " << problem.why << '\n';
        for (const LineNote& note : problem.textWarnings)
            errors << file << ":" << note.line << ": " << note.why << '\n';
        if (loaded)
            out << file << ": " << rows << " rows\n";
        else
            out << file << ": failed\n";
        // One failure settles the exit code, yet the loop goes on to the remaining files.
        allLoaded = allLoaded && loaded;
    }
    return allLoaded ? kExitOk : kExitFailed;
}

bool readRtfDocument(const std::string& path, std::string& rtf, std::ostream& errors) {
    // Read as chart files are: devices and pipes refused, the size capped before reading.
    ChartFileRead read = readChartFile(path, kMaxRenderBytes);
    if (!read.ok) {
        errors << "olvar-encounters-cli: cannot read " << path << ": ";
        // A zero errorNumber on a failed read is taken to mean the size cap. The division turns
        // bytes into megabytes: 64 * 1024 * 1024 over 1024 * 1024 prints 64.
        if (read.errorNumber == 0)
            errors << "the file is larger than " << kMaxRenderBytes / (std::size_t{1024} * 1024)
                   << " MB; saved results are far smaller\n";
        else
            errors << read.why << '\n';
        return false;
    }
    // The caller's string is replaced before the header test, so after a false return it may hold
    // the rejected file's bytes.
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
    std::string rtf;
    // front() needs at least one name in files; further names are not looked at here.
    if (!readRtfDocument(options.files.front(), rtf, errors)) return kExitFailed;
    // No prepared prologue is passed, unlike in writeDocument, since this document's header may
    // differ from the one results are given.
    out << rtfToPlainText(rtf) << '\n';
    return kExitOk;
}

}  // namespace olvar::cli
