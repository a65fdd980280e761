#include "cli/commands.h"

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
#include "cli/random_setup.h"
#include "generators/chart_roller.h"
#include "generators/encounter_list.h"
#include "generators/party_state.h"
#include "generators/random_source.h"
#include "generators/result_limit.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "rtf/plain_text.h"

namespace olvar::cli {

namespace {

// The three choices of the window, fixed for the run.
class FixedPartyState : public PartyState {
  public:
    explicit FixedPartyState(const CliOptions& options)
        : still_(options.still), season_(options.season), hours_(options.hoursText()) {}
    bool isStill() const override { return still_; }
    std::int16_t currentSeason() const override { return season_; }
    std::string hoursText() const override { return hours_; }

  private:
    bool still_;
    std::int16_t season_;
    std::string hours_;
};

// What every rolling command shares: the platform, the random source and the loaded charts.
struct Session {
    explicit Session(const CliOptions& options, std::ostream& errors)
        : platform(errors, options.seed),
          random(makeRandomSource(platform, options.seed)),
          store(std::make_unique<ChartStore>()),
          party(options) {}

    ConsolePlatform platform;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<ChartStore> store;
    FixedPartyState party;
};

// Loads the charts the options name; gives an exit code other than kExitOk when that failed.
int loadCharts(const CliOptions& options, Session& session, std::ostream& errors) {
    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    if (!loadChartFiles(found.files, *session.store, session.platform, errors)) return kExitFailed;
    return kExitOk;
}

// One result as the output: the document itself with --rtf, else its plain text.
void writeDocument(std::ostream& out, const CliOptions& options, const std::string& body) {
    const std::string document = resultDocument(body);
    out << (options.rtf ? document : rtfToPlainText(document)) << '\n';
}

}  // namespace

int runGenerate(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    Session session(options, errors);
    if (const int code = loadCharts(options, session, errors); code != kExitOk) return code;
    const std::string missing = emptySlots(
        *session.store, {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot});
    if (!missing.empty()) {
        errors << "olvar-encounters-cli: generate needs charts with rows for: " << missing << '\n';
        return kExitFailed;
    }
    ChartRoller roller(*session.store, *session.random, session.party);
    for (int i = 0; i < options.times; ++i) {
        if (i > 0) out << '\n';
        writeDocument(
            out, options,
            GenerateEncounterBody(roller, *session.random, session.party, session.platform));
    }
    return kExitOk;
}

int runRoll(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    Session session(options, errors);
    if (const int code = loadCharts(options, session, errors); code != kExitOk) return code;

    const bool weather = options.target == "weather";
    std::int16_t slot = kMainSlot;
    if (options.target == "social")
        slot = kSocialSlot;
    else if (options.target == "veg")
        slot = kVegetationSlot;
    else if (options.target == "water")
        slot = kWaterSlot;
    else if (options.target == "terrain")
        slot = kTerrainSlot;
    if (!weather) {
        const std::string missing = emptySlots(*session.store, {slot});
        if (!missing.empty()) {
            errors << "olvar-encounters-cli: roll " << options.target
                   << " needs a chart with rows for: " << missing << '\n';
            return kExitFailed;
        }
    }

    ChartRoller roller(*session.store, *session.random, session.party);
    for (int i = 0; i < options.times; ++i) {
        if (weather && i > 0) out << '\n';
        std::string body;
        if (weather)
            body = weatherRollBody(roller, options.season);
        else if (slot == kMainSlot)
            body = withinResultLimit(roller.RandomEncounter(kMainSlot));
        else
            body = singleRollBody(roller, slot);
        writeDocument(out, options, body);
    }
    return kExitOk;
}

int runDice(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const auto target = parseDiceTarget(options.target);
    if (!target) return kExitUsage;
    ConsolePlatform platform(errors, options.seed);
    const std::unique_ptr<RandomSource> random = makeRandomSource(platform, options.seed);
    for (int i = 0; i < options.times; ++i) {
        const auto rolled = rollDiceBar(*target, *random, platform);
        if (!rolled) return kExitFailed;
        out << *rolled << '\n';
    }
    return kExitOk;
}

int runCheck(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    ConsolePlatform platform(errors, options.seed);
    bool allLoaded = true;
    for (const std::string& file : options.files) {
        const auto kind = checkKindOf(file, options.checkAs);
        auto store = std::make_unique<ChartStore>();
        LoadProblem problem;
        bool loaded = false;
        int rows = 0;
        switch (kind) {
            case CheckKind::Main:
            case CheckKind::Secondary: {
                const std::int16_t slot = kind == CheckKind::Main ? kMainSlot : kSocialSlot;
                loaded = LoadChart(*store, platform, file, slot, &problem);
                rows = store->charts[slot].count;
                break;
            }
            case CheckKind::Weather:
                if (!platform.fileExists(file)) {
                    errors << file << ": weather chart not found\n";
                    break;
                } else {
                    std::string path = file;
                    loaded = LoadWeatherChart(*store, platform, path, kSpring, &problem);
                    rows = store->weatherCharts[kSpring].count;
                }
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
        allLoaded = allLoaded && loaded;
    }
    return allLoaded ? kExitOk : kExitFailed;
}

bool readRtfDocument(const std::string& path, std::string& rtf, std::ostream& errors) {
    // Read as chart files are: devices and pipes refused, the size capped before reading.
    ChartFileRead read = readChartFile(path, kMaxRenderBytes);
    if (!read.ok) {
        errors << "olvar-encounters-cli: cannot read " << path << ": ";
        if (read.errorNumber == 0)
            errors << "the file is larger than " << kMaxRenderBytes / (1024 * 1024)
                   << " MB; saved results are far smaller\n";
        else
            errors << read.why << '\n';
        return false;
    }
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
    if (!readRtfDocument(options.files.front(), rtf, errors)) return kExitFailed;
    out << rtfToPlainText(rtf) << '\n';
    return kExitOk;
}

}  // namespace olvar::cli
